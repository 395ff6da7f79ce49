#pragma once
#include "engine/core/ReferenceVisitor.h"

#include <set>
#include <string>
#include <vector>

class World;

// Goes through the scene references of every component in a world, active or not, and notes
// those left empty as "Canvas/PanelShop: UIPanelShop.ButtonClose" (with "[2]" for a list's item).
class ReferenceAudit : public ReferenceVisitor {
public:
    explicit ReferenceAudit(const World& world);

    std::vector<std::string> unfilled;
    std::set<std::string> fields; // each listed field once, as "UIPanelShop.buttonClose"
    int listed = 0; // references looked at, a list's items each counted

protected:
    void Visit(const char* name, int index, bool filled, bool optional) override;

private:
    std::string owner; // "Canvas/PanelShop: UIPanelShop", for the component being listed
    std::string className;
};
