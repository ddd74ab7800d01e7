#include "ViewFactory.h"

#include "PlaceholderView.h"

namespace quillon {

DocumentView* createDocumentView(QWidget* parent) { return new PlaceholderView(parent); }

} // namespace quillon
