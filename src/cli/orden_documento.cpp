// check and save: documents from a shell.
#include "cli/argumentos.h"
#include "cli/ordenes.h"

namespace orv {

int ordenCheck(const std::vector<std::string>&, std::ostream&, std::ostream&) {
    throw ErrorUso{"check is not built yet"};
}

int ordenSave(const std::vector<std::string>&, std::ostream&, std::ostream&) {
    throw ErrorUso{"save is not built yet"};
}

}  // namespace orv
