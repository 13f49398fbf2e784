#pragma once

// The commands of halvo-ctl, each a thin layer over the session library: it connects, runs the
// sequence the editor runs, prints the result on stdout and returns the exit code.

#include "ctl_arguments.h"

namespace halvo::ctl {

int RunCommand(const Arguments& arguments);

}  // namespace halvo::ctl
