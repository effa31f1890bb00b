// A fault for the tests to put under a program with LD_PRELOAD: syncing a folder fails with an
// input/output error, as on a disk that fails at the last step of a save; files sync as usual.
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

extern "C" int fsync(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    static const auto pReal = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return pReal(fd);
}
