/*
 * Ties the view to CLineupView, so callers need only know DocumentView.
 */
#include "ViewFactory.h"

#include "CLineupView.h"

namespace quillon {

DocumentView* createDocumentView(QWidget* parent)
{
    return new CLineupView(parent);
}

} // namespace quillon
