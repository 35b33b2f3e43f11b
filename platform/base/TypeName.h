#pragma once

#include <string>
#include <typeinfo>

namespace plat {

// A type's name as a person writes it ("plat::Tweens"), for error messages.
std::string typeName(const std::type_info& type);

}  // namespace plat
