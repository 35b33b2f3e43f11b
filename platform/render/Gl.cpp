#include "platform/render/Gl.h"

#include <string>

namespace plat::gl {

const char* Functions::load(Lookup lookup) {
#define BAKERY_GL_LOAD(type, name)                   \
  name = reinterpret_cast<type>(lookup("gl" #name)); \
  if (!name) return "gl" #name;
  BAKERY_GL_FUNCTIONS(BAKERY_GL_LOAD)
#undef BAKERY_GL_LOAD
  return nullptr;
}

}  // namespace plat::gl
