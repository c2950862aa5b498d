// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of orv-cli, one function each. args[0] is the command's name; a command
// throws ErrorUso for bad arguments and returns 0 on success, 1 on a failure.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orv {

using Orden = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int ordenEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenCode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenSelftest(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenSave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenRoots(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenIntersect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenDeriv(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenIntegrate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ordenRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orv
