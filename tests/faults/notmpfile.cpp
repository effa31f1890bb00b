// A fault for the tests to put under a program with LD_PRELOAD: the file system makes no unnamed
// files (O_TMPFILE fails as it does on a FAT stick or over some network file systems); every
// other open goes on as usual.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

int OpenUnlessUnnamed(const char* pszSymbol, const char* pszPath, int nFlags, va_list arguments)
{
    if ((nFlags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const mode_t mode = (nFlags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
    const auto pReal =
        reinterpret_cast<int (*)(const char*, int, ...)>(::dlsym(RTLD_NEXT, pszSymbol));
    return pReal(pszPath, nFlags, mode);
}

}  // namespace

extern "C" int open(const char* pszPath, int nFlags, ...)
{
    va_list arguments;
    va_start(arguments, nFlags);
    const int fd = OpenUnlessUnnamed("open", pszPath, nFlags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open64(const char* pszPath, int nFlags, ...)
{
    va_list arguments;
    va_start(arguments, nFlags);
    const int fd = OpenUnlessUnnamed("open64", pszPath, nFlags, arguments);
    va_end(arguments);
    return fd;
}
