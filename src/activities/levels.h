#pragma once

#include "shell/dispatch.h"

namespace salon {

DispatchTable all_levels();

}  // namespace salon
