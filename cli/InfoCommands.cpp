// info and export: what a database file holds, decoded as the editor shows it.
#include "Commands.h"

namespace quillon::cli {

int cmdInfo(Args) { return fail("info: not yet available"); }
int cmdExport(Args) { return fail("export: not yet available"); }

} // namespace quillon::cli
