// The editor's operation table: one row per operation the view reaches by a command id
// (menus, context menus, toolbar, accelerators, double clicks, the Delete key). A row
// holds the command ids that run it, its handler and what its undo step is called.
// EditorCore::runCommand finds the row of an id, opens the step under the row's label and
// calls the handler; nothing else about an operation is written anywhere else.
//
// Not to be confused with the Qt shell's CommandTable, which holds the QActions of the
// main window and hands their ids to runCommand.
#pragma once

#include "ListId.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillon {

class EditorCore;

// The command ids of one operation: several when menu, toolbar and context menu each have
// their own, sixteen for an operation on a favourite list (one id per list).
class OperationIds {
public:
    static constexpr std::size_t kMax = 16;

    constexpr OperationIds(std::initializer_list<int> ids)
    {
        for (int id : ids)
            ids_[count_++] = id;
    }
    // FAV 1 .. FAV 16 of a favourite-list submenu (CommandIds.h): n-th id for list n.
    static constexpr OperationIds favLists(int (*idOf)(int n))
    {
        OperationIds out {};
        for (int n = 0; n < 16; ++n)
            out.ids_[out.count_++] = idOf(n);
        return out;
    }

    constexpr std::span<const int> ids() const { return { ids_, count_ }; }

private:
    int ids_[kMax] {};
    std::size_t count_ = 0;
};

// What an operation's undo step is called: one form for one row and one for several,
// counted in the selection of a list. There is no default: a row without a label does not
// compile.
class StepLabel {
public:
    // The same name whatever the selection ("Add Satellite").
    constexpr explicit StepLabel(std::u16string_view name)
        : one_(name)
        , many_(name)
    {
    }
    // "Delete Channel" / "Delete Channels", by the number of rows selected in counted.
    constexpr StepLabel(const std::u16string_view (&forms)[2], ListId counted)
        : one_(forms[0])
        , many_(forms[1])
        , counted_(counted)
    {
    }
    // An operation that changes no table (navigation, the clipboard, showing a list): it
    // never leaves a step, so it has no name.
    static constexpr StepLabel none() { return StepLabel(); }
    // A name the core gives when the operation runs (n as in Operation::run), for an
    // operation whose step depends on more than a selection (Paste: what was cut).
    using Namer = std::u16string (*)(const EditorCore& core, int n);
    static constexpr StepLabel named(Namer namer)
    {
        StepLabel out;
        out.namer_ = namer;
        return out;
    }

    bool leavesNoStep() const { return one_.empty() && !namer_; }
    Namer namer() const { return namer_; }
    std::u16string_view one() const { return one_; }
    std::u16string_view many() const { return many_; }
    std::optional<ListId> counted() const { return counted_; }
    // The name for a selection of rows rows.
    std::u16string_view forRows(int rows) const { return rows > 1 ? many_ : one_; }

private:
    constexpr StepLabel() = default;
    std::u16string_view one_;
    std::u16string_view many_;
    std::optional<ListId> counted_;
    Namer namer_ = nullptr;
};

struct Operation {
    OperationIds ids;
    // Runs the operation; n is the position of the id that ran it in ids (for a favourite
    // list operation: the list, 0..15).
    void (*run)(EditorCore& core, int n);
    StepLabel label;
};

// Every operation, in menu order.
std::span<const Operation> operations();

// The operation a command id runs, and the id's position in its row.
struct OperationMatch {
    const Operation* operation;
    int n;
};
std::optional<OperationMatch> operationFor(int id);

} // namespace quillon
