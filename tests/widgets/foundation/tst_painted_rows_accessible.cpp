#include "support/registered_test.h"
#include "widgets/foundation/accessibility/accessible_factory.h"
#include "widgets/foundation/accessibility/painted_rows.h"
#include "widgets/foundation/accessibility/row_widget_accessible.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kestrio;

namespace {

// A list of painted rows scrolled to its end, the last row covered by a widget, that counts
// how often a screen reader's questions ask it anything.
class CountedRows : public QAbstractScrollArea, public PaintedRows {
public:
    static constexpr int kHeight = 20;
    static constexpr int kShown = 5;

    explicit CountedRows(int count)
        : m_count(count)
    {
        installAccessibleFactory();
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        resize(300, kShown * kHeight);
        m_placed = new QWidget;
        RowWidgetAccessible::mark(m_placed);
        m_placed->setParent(viewport());
        m_placed->setGeometry(paintedRowRect(count - 1));
        asked = 0;
    }

    [[nodiscard]] QWidget *placed() const { return m_placed; }
    [[nodiscard]] int count() const { return m_count; }

    mutable int asked = 0;

    int paintedRowCount() const override { return m_count; }
    QString paintedRowText(int row) const override
    {
        ++asked;
        return QStringLiteral("Row %1").arg(row);
    }
    QRect paintedRowRect(int row) const override
    {
        ++asked;
        return {0, (row - (m_count - kShown)) * kHeight, 300, kHeight};
    }
    int paintedRowAt(const QPoint &point) const override
    {
        ++asked;
        const int row = m_count - kShown + point.y() / kHeight;
        return row >= 0 && row < m_count ? row : -1;
    }
    QStringList paintedRowActions(int row) const override
    {
        Q_UNUSED(row)
        ++asked;
        return {};
    }
    void triggerPaintedRowAction(int, int) override {}
    int currentPaintedRow() const override
    {
        ++asked;
        return m_count - 2;
    }
    QWidget *paintedRowWidget(int row) const override
    {
        ++asked;
        return row == m_count - 1 ? m_placed : nullptr;
    }
    int paintedRowOfWidget(const QWidget *widget) const override
    {
        ++asked;
        return widget == m_placed ? m_count - 1 : -1;
    }

private:
    int m_count;
    QWidget *m_placed = nullptr;
};

// One question a reader asks, and its answer as a row number (-1 for none).
using Question = std::function<int(CountedRows &)>;

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

Q_DECLARE_METATYPE(Question)

// What a screen reader asks of a long list of painted rows for each key (where the keys
// are, where that is among its parent's children, what lies at a point) costs no more for
// 100,000 rows than for 10: typing beside such a list with a reader running would slow down
// with the list's length otherwise.
class TestPaintedRowsAccessible : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionsDoNotGrowWithTheList_data()
    {
        QTest::addColumn<Question>("question");
        // The answer's place counted back from the last row.
        QTest::addColumn<int>("fromEnd");
        // Any widget inside the list is asked for its place, the scroll bars' holders too,
        // which follow the rows (the horizontal bar's holder first).
        QTest::newRow("place of the scroll bar's holder") << Question([](CountedRows &rows) {
            return accessibleOf(&rows)->indexOfChild(accessibleOf(rows.verticalScrollBar()->parentWidget()));
        }) << -1;
        QTest::newRow("place of the widget over a row") << Question([](CountedRows &rows) {
            return accessibleOf(&rows)->indexOfChild(accessibleOf(rows.placed()));
        }) << 1;
        QTest::newRow("the widget over a row finds its list") << Question([](CountedRows &rows) {
            QAccessibleInterface *parent = accessibleOf(rows.placed())->parent();
            return parent && parent->object() == &rows ? parent->indexOfChild(accessibleOf(rows.placed())) : -1;
        }) << 1;
        QTest::newRow("row at a point") << Question([](CountedRows &rows) {
            const QPoint last = rows.viewport()->mapToGlobal(QPoint(10, (CountedRows::kShown - 2) * 20 + 5));
            QAccessibleInterface *list = accessibleOf(&rows);
            return list->indexOfChild(list->childAt(last.x(), last.y()));
        }) << 2;
        QTest::newRow("the row with the keys, and its place") << Question([](CountedRows &rows) {
            QAccessibleInterface *list = accessibleOf(&rows);
            QAccessibleInterface *row = list->child(rows.currentPaintedRow());
            return row->state().invalid ? -1 : row->parent()->indexOfChild(row);
        }) << 2;
    }

    void questionsDoNotGrowWithTheList()
    {
        QFETCH(Question, question);
        QFETCH(int, fromEnd);
        int askedOfFew = 0;
        for (const int count : {10, 100000}) {
            CountedRows rows(count);
            rows.show();
            QVERIFY(QTest::qWaitForWindowExposed(&rows));
            rows.asked = 0;
            QCOMPARE(question(rows), count - fromEnd);
            if (count == 10)
                askedOfFew = rows.asked;
            else
                QCOMPARE(rows.asked, askedOfFew);
        }
    }
};

KESTRIO_TEST_MAIN(TestPaintedRowsAccessible)
#include "tst_painted_rows_accessible.moc"
