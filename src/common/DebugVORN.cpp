/*
 * Passes debug messages on to the engine log, first adding the context object's path in brackets
 * when one is given; a null context leaves the message as it is.
 */
#include "common/DebugVORN.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

std::string WithContext(const std::string& message, const GameObject* context)
{
    return context ? message + " (" + context->Path() + ")" : message;
}

} // namespace

void DebugVORN::WriteInfo(const std::string& message, const GameObject* context)
{
    Log::Info(WithContext(message, context));
}

void DebugVORN::WriteWarning(const std::string& message, const GameObject* context)
{
    Log::Warning(WithContext(message, context));
}
