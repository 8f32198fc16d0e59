// Random texts: player codes and the names of summoned guild members.
#pragma once

#include <string>

namespace globe {

// A random code of length characters from A-Z, a-z, 0-9.
std::string GenerateRandomString(int length);

// A random Chinese personal name: a family name followed by a given name.
std::string quming();

}  // namespace globe
