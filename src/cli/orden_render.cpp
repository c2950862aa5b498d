// render: a document's plot into a picture file.
#include "cli/argumentos.h"
#include "cli/ordenes.h"

namespace orv {

int ordenRender(const std::vector<std::string>&, std::ostream&, std::ostream&) {
    throw ErrorUso{"render is not built yet"};
}

}  // namespace orv
