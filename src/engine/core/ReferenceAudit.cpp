/*
 * Constructing the audit does all the work: the component's names are stored first, then its
 * References calls back into Visit, which builds the messages from them.
 */
#include "engine/core/ReferenceAudit.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

ReferenceAudit::ReferenceAudit(const World& world)
{
    for (Component* component : world.FindObjectsOfType<Component>(true)) {
        className = UnqualifiedTypeName(typeid(*component));
        owner = component->gameObject->Path() + ": " + className;
        component->References(*this);
    }
}

void ReferenceAudit::Visit(const char* name, int index, bool filled, bool optional)
{
    ++listed;
    fields.insert(className + "." + name);
    // Optional references still count in listed and fields.
    if (filled || optional)
        return;
    std::string field = owner + "." + name;
    // An empty list arrives with NoIndex and is named without brackets.
    if (index != NoIndex)
        field += "[" + std::to_string(index) + "]";
    unfilled.push_back(field);
}
