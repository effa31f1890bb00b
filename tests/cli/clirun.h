#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/document/datafiles.h"

// kelda-cli run as its users run it: the built program, its output, its errors and its exit code.
struct CRun
{
    int m_nExit = -1;
    std::vector<std::string> m_Lines;  // the output, line by line
    std::string m_strErrors;
};

inline std::string ReadText(std::FILE* pFile)
{
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pFile)) > 0)
        text.append(buffer, n);
    return text;
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CliTest : public ::testing::Test
{
protected:
    // Runs kelda-cli with the arguments and the text given on its standard input, its output going
    // to the file named, or else read back, and the environment's settings given in shell words.
    CRun Run(const std::vector<std::string>& args, const std::string& input = "",
             const std::string& output = "", const std::string& environment = "") const
    {
        auto quote = [](const std::string& text) {
            std::string quoted = "'";
            for (char c : text)
                quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return quoted + "'";
        };
        const std::string inputPath = m_dir.Path("stdin.txt");
        std::ofstream(inputPath, std::ios::binary) << input;
        std::string command = environment + " " + quote(KELDA_CLI);
        for (const std::string& arg : args)
            command.append(" ").append(quote(arg));
        command.append(" <")
            .append(quote(inputPath))
            .append(" 2>")
            .append(quote(m_dir.Path("stderr.txt")));
        if (!output.empty())
            command.append(" >").append(quote(output));
        CRun run;
        std::FILE* pPipe = popen(command.c_str(), "r");
        if (!pPipe)
            return run;
        run.m_Lines = SplitLines(ReadText(pPipe));
        const int nStatus = pclose(pPipe);
        run.m_nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        if (std::FILE* pErrors = std::fopen(m_dir.Path("stderr.txt").c_str(), "r")) {
            run.m_strErrors = ReadText(pErrors);
            std::fclose(pErrors);
        }
        return run;
    }

    CTempDir m_dir;
};
