#include "business/CartEdit.h"

#include "vo/CartItem.h"
#include "vo/DataPerson.h"

namespace CartEdit {

namespace {
// Only the cart tab starts an edit, and its stack holds one at a time: a new
// edit replaces an abandoned one.
struct Pending
{
    Record copy;
    Record origin;
};

Pending &pending()
{
    static Pending edit;
    return edit;
}
} // namespace

Record begin(const DataPerson *person, int index)
{
    if (!person)
        return {};
    const RecordList cart = person->myCartData();
    if (index < 0 || index >= cart.size())
        return {};
    const Record origin = cart.recordAt(index);
    CartItem copy(origin.deepCopy());
    copy.setIndex(index);
    copy.setEditSearch(true);
    pending() = {copy.record(), origin};
    return copy.record();
}

Outcome writeBack(DataPerson *person, const Record &copy)
{
    Pending &edit = pending();
    if (!person || edit.copy.isNull() || !edit.copy.isSameAs(copy))
        return Outcome::Gone;
    const int at = person->myCartData().indexOf(edit.origin);
    if (at < 0)
        return Outcome::Gone;
    CartItem(copy).setIndex(at);
    if (!person->replaceCartItem(at, copy))
        return Outcome::Gone;
    edit = {};
    return Outcome::Updated;
}

} // namespace CartEdit
