/*
 * Writes one prefixed line to standard error, escaping only the message.
 */
#include "app/ConsoleError.h"

#include "engine/core/Logger.h"

#include <iostream>

void ConsoleError::Print(std::string_view message) { std::cerr << "territories: " << Logger::Escape(message) << "\n"; }
