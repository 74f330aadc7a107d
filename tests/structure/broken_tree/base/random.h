#pragma once

#include <cstdint>

// Draws from the generator.
std::uint32_t Draw();
