#pragma once

#include <string>

#include "engine/result.h"

// The help text of one command ("selfplay", "match", "moves", "slides"), or of the whole program when the
// name is empty or unknown.
std::string GetUsage(const std::string& command);

// Reports a wrong argument on the error stream in one line, and where the command's help is;
// returns the exit code.
int UsageError(const std::string& command, const std::string& message);

// Reports a failure on the error stream; returns the exit code.
int ReportFailure(const CResult& result);

// Reports output that could not be written, for the error number given (0 when unknown), once:
// the standard output's error is cleared. Returns the exit code.
int ReportOutputFailure(int nError);
