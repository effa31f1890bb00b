#pragma once

#include <string>
#include <utility>

// What an operation that can fail gives back: success, or a failure with one sentence that says
// what went wrong, written for the person who asked (the programs show it as it is). Whatever the
// operation produces goes to its out-parameters, as elsewhere in the code; the result only says
// whether it was produced. Every layer reports failures this way; the desktop turns the sentence
// into a Qt string where it shows it.
class CResult
{
public:
    // Success.
    CResult() = default;
    static CResult Failure(std::string strError)
    {
        CResult result;
        result.m_bFailed = true;
        result.m_strError = std::move(strError);
        return result;
    }

    bool IsOk() const { return !m_bFailed; }
    explicit operator bool() const { return !m_bFailed; }
    // What went wrong; empty on success.
    const std::string& GetError() const { return m_strError; }

private:
    bool m_bFailed = false;
    std::string m_strError;
};
