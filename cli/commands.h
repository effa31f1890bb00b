#pragma once

#include <span>
#include <string>

// The commands of kelda-cli. Each takes the arguments after the command's name, prints its
// results on the output stream and its errors on the error stream, and returns the exit code.
int SelfPlayCommand(std::span<const std::string> args);
int MovesCommand(std::span<const std::string> args);
int SlidesCommand(std::span<const std::string> args);
int MatchCommand(std::span<const std::string> args);
int AnalyseCommand(std::span<const std::string> args);
int EngineCommand(std::span<const std::string> args);
