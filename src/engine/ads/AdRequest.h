#pragma once

// What a load asks the network for. The game asks for nothing in particular, so it carries no
// targeting; it exists so loads read as they do against a real network.
struct AdRequest { };
