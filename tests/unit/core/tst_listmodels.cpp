// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "ModelRows.h"
#include "view/component/ControlListModel.h"
#include "view/component/RecordListModel.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// What a list model told its views, one word a signal: "+2" rows inserted at
// 2, "-1" removed at 1 ("-0..2" for a run), "~1:title" row 1's title changed,
// "reset".
class ModelLog : public QObject
{
public:
    // Words are added in the order the signals arrive, so comparing words() checks the order of
    // changes as well as their kind. The log hears only what comes after its construction: tests
    // create it after the first setList() to keep that reset out. The model is not owned and must
    // outlive the log's use of it.
    explicit ModelLog(QAbstractItemModel *model)
        : m_model(model)
    {
        // The parent index is ignored because the models logged here are flat.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            m_words << u"+"_s + span(first, last);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
            m_words << u"-"_s + span(first, last);
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_words << u"reset"_s; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // Role numbers become names in the order the signal lists them, so
                    // "~1:entry,title" and "~1:title,entry" would be different words.
                    QStringList names;
                    for (int role : roles)
                        names << QString::fromUtf8(m_model->roleNames().value(role));
                    m_words << u"~"_s + span(from.row(), to.row()) + u':' + names.join(u',');
                });
    }

    QStringList words() const { return m_words; }

private:
    // A single row gives one number and a run gives both ends: (2, 2) is "2" and (2, 3) is "2..3".
    static QString span(int first, int last)
    {
        return first == last ? QString::number(first) : u"%1..%2"_s.arg(first).arg(last);
    }

    QAbstractItemModel *m_model;
    QStringList m_words;
};

// Tours a to e, each with a title of its own.
struct Tours
{
    Tours()
    {
        // The title is the upper-case letter, so tour a is shown as "A" and a list of titles reads
        // like the letters it was built from.
        for (const QChar letter : u"abcde"_s) {
            Record tour = Record::create();
            tour.setValue(u"title"_s, QString(letter).toUpper());
            byLetter.insert(letter, tour);
        }
    }

    // Lists built from the same Tours share its records instead of copying them: the b of "ab" is
    // the b of "bc", as isSameAs() sees it. sync() tests rely on this to tell a kept record from a
    // replaced one. A letter may occur twice, as in "aba".
    RecordList listOf(const QString &letters) const
    {
        RecordList list = RecordList::create();
        for (const QChar letter : letters)
            list.append(byLetter.value(letter));
        return list;
    }

    // Tests also reach for a record here to change it behind the model's back or to compare
    // identities.
    QHash<QChar, Record> byLetter;
};

// The record itself and its title, as a screen's row would show them.
std::unique_ptr<RecordListModel> titledModel()
{
    // The order of the names fixes the role numbers: "entry" is Qt::UserRole + 1 and "title" is
    // Qt::UserRole + 2. Some tests use the number of "entry" directly, so it has to stay first.
    return std::make_unique<RecordListModel>(QByteArrayList{"entry", "title"}, [](const Record &record) {
        return QVariantMap{{u"entry"_s, QVariant::fromValue(record)}, {u"title"_s, record.text(u"title"_s)}};
    });
}

QStringList titlesOf(const QAbstractItemModel *model)
{
    QStringList titles;
    for (const QVariant &row : ModelRows::rowsOf(model))
        titles << row.toMap().value(u"title"_s).toString();
    return titles;
}
}

// The shared list models: what each row hands its delegate, and that a list
// shown again tells its views only what changed.
class TestListModels : public QObject
{
    Q_OBJECT

private slots:
    void rolesAreTheRowFunctionsValues()
    {
        const Tours tours;
        auto model = titledModel();
        model->setList(tours.listOf(u"ab"_s));

        const QHash<int, QByteArray> roles = model->roleNames();
        QCOMPARE(roles.size(), 2);
        // Roles are numbered from Qt::UserRole + 1 in the order their names were given.
        QCOMPARE(roles.key("entry"), Qt::UserRole + 1);
        QCOMPARE(roles.key("title"), Qt::UserRole + 2);
        QCOMPARE(model->data(model->index(1), roles.key("title")).toString(), u"B"_s);
        QVERIFY(model->data(model->index(1), roles.key("entry")).value<Record>().isSameAs(tours.byLetter.value(u'b')));
        // Roles it does not have and rows it does not show read as nothing.
        QVERIFY(!model->data(model->index(0), Qt::DisplayRole).isValid());
        // With two roles, Qt::UserRole + 3 is the first number past the last one; likewise row 2
        // below is the first past two rows.
        QVERIFY(!model->data(model->index(0), Qt::UserRole + 3).isValid());
        QVERIFY(!model->data(model->index(2), roles.key("title")).isValid());
        // A row has no children, as a flat list model must answer.
        QCOMPARE(model->rowCount(model->index(0)), 0);
    }

    void aRoleTheRowLeavesOutReadsAsNothing()
    {
        // "note" is declared as a role but the row function never supplies it. The role must still
        // be there, with an invalid value.
        RecordListModel model({"title", "note"}, [](const Record &record) {
            return QVariantMap{{u"title"_s, record.text(u"title"_s)}};
        });
        // The temporary Tours is gone after this statement; the records live on through the list
        // the model holds.
        model.setList(Tours().listOf(u"a"_s));
        const QVariantMap row = ModelRows::rowAt(&model, 0);
        QCOMPARE(row.value(u"title"_s).toString(), u"A"_s);
        QVERIFY(row.contains(u"note"_s));
        QVERIFY(!row.value(u"note"_s).isValid());
    }

    void plainModelHandsOverTheRecordsThemselves()
    {
        const Tours tours;
        // Without role names and a row function the model has the single role "entry", which is
        // the record.
        RecordListModel model;
        const RecordList list = tours.listOf(u"abc"_s);
        model.setList(list);
        QCOMPARE(model.roleNames().values(), QList<QByteArray>{"entry"});
        QVERIFY(model.list().isSameAs(list));
        for (int i = 0; i < list.size(); ++i)
            QVERIFY(ModelRows::rowAt(&model, i).value(u"entry"_s).value<Record>().isSameAs(list.recordAt(i)));
    }

    void setListShowsEveryRowAnew()
    {
        const Tours tours;
        auto model = titledModel();
        model->setList(tours.listOf(u"ab"_s));
        // Log and spy start after the first list is shown, so the one reset and the one count
        // change both belong to the second setList().
        ModelLog log(model.get());
        QSignalSpy counted(model.get(), &RecordListModel::countChanged);
        model->setList(tours.listOf(u"cde"_s));
        // setList() does not compare old and new rows, unlike sync(): it tells one reset whatever
        // the lists have in common.
        QCOMPARE(log.words(), QStringList{u"reset"_s});
        QCOMPARE(counted.size(), 1);
        QCOMPARE(model->count(), 3);
        QCOMPARE(titlesOf(model.get()), (QStringList{u"C"_s, u"D"_s, u"E"_s}));

        // No list at all is an empty one.
        model->setList(RecordList());
        QCOMPARE(model->count(), 0);
        QVERIFY(!model->list().isNull());
    }

    void appendInsertsBelowTheRows()
    {
        const Tours tours;
        auto model = titledModel();
        const RecordList shown = tours.listOf(u"ab"_s);
        model->setList(shown);
        ModelLog log(model.get());
        QSignalSpy counted(model.get(), &RecordListModel::countChanged);

        // Two entries arrive as one run, "+2..3", with one count change. The empty list after it
        // must add neither a word nor a count signal.
        model->append(tours.listOf(u"cd"_s));
        model->append(RecordList::create());
        QCOMPARE(log.words(), QStringList{u"+2..3"_s});
        QCOMPARE(counted.size(), 1);
        QCOMPARE(titlesOf(model.get()), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        // The entries join the list shown, not a copy of it.
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown.recordAt(3).isSameAs(tours.byLetter.value(u'd')));
    }

    void syncChangesOnlyTheRowsThatDiffer_data()
    {
        // The letters name the tours of a list. The model shows "before", the tours in "retitled"
        // then get a new title, and sync() is given "after". "told" is what the log must hold, in
        // order.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("retitled");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told");
        // What each row shown before shows after, wherever it now stands;
        // "-" for a row that went.
        QTest::addColumn<QString>("rowsNow");

        QTest::newRow("the same records") << u"abc"_s << u""_s << u"abc"_s << QStringList() << u"abc"_s;
        QTest::newRow("one removed in the middle")
            << u"abc"_s << u""_s << u"ac"_s << QStringList{u"-1"_s} << u"a-c"_s;
        QTest::newRow("the first removed") << u"abc"_s << u""_s << u"bc"_s << QStringList{u"-0"_s} << u"-bc"_s;
        QTest::newRow("the last removed") << u"abc"_s << u""_s << u"ab"_s << QStringList{u"-2"_s} << u"ab-"_s;
        QTest::newRow("the last two removed")
            << u"abc"_s << u""_s << u"a"_s << QStringList{u"-1..2"_s} << u"a--"_s;
        QTest::newRow("one added at the end") << u"ab"_s << u""_s << u"abc"_s << QStringList{u"+2"_s} << u"ab"_s;
        QTest::newRow("one added in front") << u"bc"_s << u""_s << u"abc"_s << QStringList{u"+0"_s} << u"bc"_s;
        QTest::newRow("one added in the middle")
            << u"ac"_s << u""_s << u"abc"_s << QStringList{u"+1"_s} << u"ac"_s;
        // The record stays the same one, so only its title is told and not its entry.
        QTest::newRow("one changed in place")
            << u"abc"_s << u"b"_s << u"abc"_s << QStringList{u"~1:title"_s} << u"abc"_s;
        // Row numbers are those at the time of the signal: b leaves row 1 first, so c, which was
        // in row 2, is told as changed in row 1.
        QTest::newRow("one removed, a later one changed")
            << u"abc"_s << u"c"_s << u"ac"_s << QStringList{u"-1"_s, u"~1:title"_s} << u"a-c"_s;
        // The new title of b is never told, because its row goes.
        QTest::newRow("a changed one not shown any more")
            << u"abc"_s << u"b"_s << u"ac"_s << QStringList{u"-1"_s} << u"a-c"_s;
        // b is not in the new list and d was not in the old one, so the row is reused: it stays
        // and hands over another record, and both roles change. No row is removed or inserted.
        QTest::newRow("one replaced in the middle")
            << u"abc"_s << u""_s << u"adc"_s << QStringList{u"~1:entry,title"_s} << u"adc"_s;
        // Changed rows are told one by one, not as the run "~0..1".
        QTest::newRow("all replaced")
            << u"ab"_s << u""_s << u"cd"_s << QStringList{u"~0:entry,title"_s, u"~1:entry,title"_s} << u"cd"_s;
        // c takes over the row of b, and d, which has no old row left to take, is inserted at 2.
        QTest::newRow("one replaced, one added")
            << u"ab"_s << u""_s << u"acd"_s << QStringList{u"~1:entry,title"_s, u"+2"_s} << u"ac"_s;
        // There is no move signal. b is inserted at 0, giving b a b, then the old b at row 2 is
        // removed. The row of a survives at row 1 and the old row of b is gone, hence "a-".
        QTest::newRow("two swapped") << u"ab"_s << u""_s << u"ba"_s << QStringList{u"+0"_s, u"-2"_s} << u"a-"_s;
        // Removed neighbours go as one run, while the insertions of the next case are told row by
        // row.
        QTest::newRow("emptied") << u"ab"_s << u""_s << u""_s << QStringList{u"-0..1"_s} << u"--"_s;
        QTest::newRow("filled") << u""_s << u""_s << u"ab"_s << QStringList{u"+0"_s, u"+1"_s} << u""_s;
        // The old row serves the first a only; b and the second a are inserted after it, although
        // the second a is a record already shown.
        QTest::newRow("shown twice") << u"a"_s << u""_s << u"aba"_s << QStringList{u"+1"_s, u"+2"_s} << u"a"_s;
    }

    void syncChangesOnlyTheRowsThatDiffer()
    {
        QFETCH(QString, before);
        QFETCH(QString, retitled);
        QFETCH(QString, after);
        QFETCH(QStringList, told);
        QFETCH(QString, rowsNow);
        Tours tours;
        auto model = titledModel();
        model->setList(tours.listOf(before));
        // Persistent indexes follow their rows through inserts and removals, as a view's delegates
        // do. They are taken before sync() so that the end of the test can ask where each old row
        // went.
        QList<QPersistentModelIndex> rowsBefore;
        for (int row = 0; row < model->count(); ++row)
            rowsBefore << QPersistentModelIndex(model->index(row));
        ModelLog log(model.get());
        QSignalSpy counted(model.get(), &RecordListModel::countChanged);

        // The Record made here refers to the tour the model already shows, so the new title
        // reaches that record without the model being told. sync() has to find the difference by
        // comparing with what the row showed before.
        for (const QChar letter : retitled)
            Record(tours.byLetter.value(letter)).setValue(u"title"_s, u"new "_s + letter);
        const RecordList next = tours.listOf(after);
        model->sync(next);

        QCOMPARE(log.words(), told);
        // The count signal depends on the size alone. Swapping two tours inserts and removes a row
        // but ends with two rows again, so it must stay silent.
        QCOMPARE(counted.size(), before.size() == after.size() ? 0 : 1);
        // The model goes on with the list it was given, not with its old list brought up to date.
        QVERIFY(model->list().isSameAs(next));
        QCOMPARE(model->count(), after.size());
        QStringList titles;
        for (const QChar letter : after)
            titles << tours.byLetter.value(letter).text(u"title"_s);
        QCOMPARE(titlesOf(model.get()), titles);
        for (int row = 0; row < after.size(); ++row) {
            QVERIFY(ModelRows::rowAt(model.get(), row).value(u"entry"_s).value<Record>().isSameAs(
                next.recordAt(row)));
        }
        for (int row = 0; row < before.size(); ++row) {
            const QPersistentModelIndex &was = rowsBefore.at(row);
            // For "two swapped" the first index must still be valid and lead to a, now in row 1,
            // and the second must be invalid.
            const QChar now = rowsNow.at(row);
            QCOMPARE(was.isValid(), now != u'-');
            if (was.isValid())
                QVERIFY(model->data(was, Qt::UserRole + 1).value<Record>().isSameAs(tours.byLetter.value(now)));
        }
    }

    void anEqualCopyTakesOverTheRow()
    {
        const Tours tours;
        auto model = titledModel();
        const Record original = tours.byLetter.value(u'a');
        RecordList list = RecordList::create();
        list.append(original);
        model->setList(list);
        ModelLog log(model.get());

        // The copy is another record: the row hands over the copy now, and
        // the title, equal, is not told again.
        RecordList copied = RecordList::create();
        // deepCopy() gives a record with equal values but an identity of its own.
        copied.append(original.deepCopy());
        model->sync(copied);
        QCOMPARE(log.words(), QStringList{u"~0:entry"_s});
        QVERIFY(ModelRows::rowAt(model.get(), 0).value(u"entry"_s).value<Record>().isSameAs(copied.recordAt(0)));
    }

    void refreshTellsOnlyTheRolesThatChanged()
    {
        Tours tours;
        // The third role is derived from a field with another name: setting "selected" on a record
        // shows as "ticked".
        RecordListModel model({"entry", "title", "ticked"}, [](const Record &record) {
            return QVariantMap{{u"entry"_s, QVariant::fromValue(record)},
                               {u"title"_s, record.text(u"title"_s)},
                               {u"ticked"_s, record.flag(u"selected"_s)}};
        });
        model.setList(tours.listOf(u"abc"_s));
        ModelLog log(&model);

        // Nothing changed since the row was last read, so a refresh must be silent.
        model.refresh(1);
        QVERIFY(log.words().isEmpty());

        // The change itself tells nothing; the row is compared, and the difference told, when
        // refresh() is called.
        Record(tours.byLetter.value(u'b')).setValue(u"selected"_s, true);
        model.refresh(1);
        QCOMPARE(log.words(), QStringList{u"~1:ticked"_s});
        QCOMPARE(ModelRows::rowAt(&model, 1).value(u"ticked"_s).toBool(), true);

        // Two changes before one refresh make one word. It lists the roles in the model's order,
        // title before ticked, although the flag was set first.
        Record(tours.byLetter.value(u'c')).setValue(u"selected"_s, true);
        Record(tours.byLetter.value(u'c')).setValue(u"title"_s, u"Sea"_s);
        model.refresh(2);
        QCOMPARE(log.words().last(), u"~2:title,ticked"_s);

        // What the row showed stays until it is refreshed.
        Record(tours.byLetter.value(u'a')).setValue(u"title"_s, u"Hill"_s);
        // The model keeps the values it last read from the record, so reading a row gives "A" even
        // though the record says "Hill" by now.
        QCOMPARE(ModelRows::rowAt(&model, 0).value(u"title"_s).toString(), u"A"_s);

        // Rows -1 and 3 lie just outside the three rows and are ignored. Row 0 still has an untold
        // title, so a refresh that strayed to it would add a word.
        const int told = int(log.words().size());
        model.refresh(-1);
        model.refresh(3);
        QCOMPARE(log.words().size(), told);
    }

    void controlsAreHandedOverAsTheyAre()
    {
        ControlListModel model;
        QObject first;
        QObject second;
        ModelLog log(&model);
        QSignalSpy counted(&model, &ControlListModel::countChanged);

        model.setControls(QList<QObject *>{&first, &second});
        QCOMPARE(log.words(), QStringList{u"reset"_s});
        QCOMPARE(counted.size(), 1);
        QCOMPARE(model.roleNames().values(), QList<QByteArray>{"control"});
        QCOMPARE(model.count(), 2);
        QCOMPARE(ModelRows::rowAt(&model, 0).value(u"control"_s).value<QObject *>(), &first);
        QCOMPARE(ModelRows::rowAt(&model, 1).value(u"control"_s).value<QObject *>(), &second);
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());

        // The same controls again: the rows stay.
        model.setControls(QList<QObject *>{&first, &second});
        // Equal controls in equal order are no change: the reset from the first call is still the
        // only word.
        QCOMPARE(log.words().size(), 1);

        // A list of a control type of its own is taken as it is.
        QList<QTimer *> timers{new QTimer(&first)};
        // QList<QTimer *> is not a QList<QObject *>, and callers need not convert it themselves.
        model.setControls(timers);
        QCOMPARE(log.words().size(), 2);
        QCOMPARE(model.controlAt(0), timers.at(0));
        // Past the end reads as null; row 1 existed until the shorter list replaced the two
        // controls.
        QVERIFY(!model.controlAt(1));
    }

    void aControlThatWentReadsAsNull()
    {
        ControlListModel model;
        auto *control = new QObject;
        model.setControls(QList<QObject *>{control});
        // The control is deleted while the model still shows it. Its row stays, so the count
        // remains 1, but it must read as null and not as a dangling pointer.
        delete control;
        QCOMPARE(model.count(), 1);
        QVERIFY(!model.controlAt(0));
        QVERIFY(!ModelRows::rowAt(&model, 0).value(u"control"_s).value<QObject *>());
    }
};

QTEST_GUILESS_MAIN(TestListModels)
#include "tst_listmodels.moc"
