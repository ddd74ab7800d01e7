// Which editor view the program uses: the one place to change when the view class changes.
// Owned by the application shell; the editor view's author swaps the class here.
#pragma once

class QWidget;

namespace quillon {

class DocumentView;

// A new view whose widget is a child of parent.
DocumentView* createDocumentView(QWidget* parent);

} // namespace quillon
