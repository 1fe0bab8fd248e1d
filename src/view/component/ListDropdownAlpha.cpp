#include "view/component/ListDropdownAlpha.h"

#include <QPointer>

namespace {
QPointer<ListDropdownAlpha> g_chooser;
}

ListDropdownAlpha *ListDropdownAlpha::show(const RecordList &list, const QString &title, Callback callback,
                                           const QString &labelField, int selectedIndex)
{
    auto *picker = new ListDropdownAlpha;
    g_chooser = picker;
    picker->setUp(list, title, std::move(callback), labelField, selectedIndex);
    picker->open();
    return picker;
}

ListDropdownAlpha *ListDropdownAlpha::chooser()
{
    return g_chooser;
}

PickerResult ListDropdownAlpha::rowResult(int index) const
{
    PickerResult result = ListPicker::rowResult(index);
    result.type.clear();
    return result;
}
