#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/result.h"

// The log that outside engines' standard error goes to. It is a regular file, appended to; it is
// opened without waiting, so that a pipe or a device in its place is refused at once instead of
// holding the program up, and a folder is refused too. The null device stands for no log. What
// one engine writes in one run of the program is kept to MAX_BYTES, then a line says that the rest
// was dropped, so that an engine that floods its standard error cannot fill the disk.
class CEngineLog
{
public:
    static constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{1} << 20;

    // Whether the path can be used as a log, for a message before any engine starts: a missing
    // file (created) or a regular one, also through symbolic links; the failure says why not.
    static CResult Check(const std::string& path);

    // A log at path; an empty path is none.
    explicit CEngineLog(std::string path) : m_strPath(std::move(path)) {}
    ~CEngineLog();
    CEngineLog(const CEngineLog&) = delete;
    CEngineLog& operator=(const CEngineLog&) = delete;

    // Opens the file (again, after it was moved aside) for an engine that starts. A file that
    // cannot be used leaves the engine without a log: that is no reason to refuse it.
    void Open();
    // True while there is a file that takes what the engine writes.
    bool IsOpen() const { return m_fd >= 0; }
    // Appends the bytes within what is left of the engine's allowance; errors are passed over.
    void Append(std::string_view bytes);
    // Appends a line of the controller's own (an info line the engine answered), on a line of its
    // own even when the engine's last bytes there did not end one.
    void AppendLine(std::string_view line);

private:
    void Write(std::string_view bytes);

    std::string m_strPath;
    int m_fd = -1;
    std::uintmax_t m_nWritten = 0;
    bool m_bDropped = false;
    // Whether the last byte written ended a line.
    bool m_bLineEnded = true;
};
