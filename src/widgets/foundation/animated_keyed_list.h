#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QAbstractScrollArea;
class QVariantAnimation;

namespace kestrio {

// A list of row widgets over a list model whose rows carry a unique key. It takes
// its full height (the page around it scrolls) and makes widgets only for the rows
// that meet the visible part of the enclosing scroll area, remembering the height
// of the others. A row whose key enters grows and then fades in; a row whose key
// leaves fades out, shrinks and is dropped; a row whose key stays keeps its widget
// and is handed its new values.
class AnimatedKeyedList : public QWidget {
    Q_OBJECT

public:
    // Makes the widget of a row.
    using RowFactory = std::function<QWidget *(const QModelIndex &)>;
    // Hands a row's widget its new values; false when the widget must be made anew.
    using RowUpdater = std::function<bool(QWidget *, const QModelIndex &)>;

    static constexpr int kDurationMs = 500;

    explicit AnimatedKeyedList(QWidget *parent = nullptr);
    ~AnimatedKeyedList() override;

    // The model stays the caller's; its rows are read by `keyRole`.
    void setModel(QAbstractItemModel *model, int keyRole);
    void setRowFactory(RowFactory factory);
    void setRowUpdater(RowUpdater updater);
    void setSpacing(int spacing);
    // The height assumed for a row never made yet.
    void setEstimatedRowHeight(int height);
    // How far beyond the visible part rows are made.
    void setRealiseMargin(int margin);

    // The rows shown, leaving ones included.
    [[nodiscard]] int shownRowCount() const { return static_cast<int>(m_rows.size()); }
    // The widget of the row with `key`, or nullptr while it has none.
    [[nodiscard]] QWidget *rowWidget(const QString &key) const;
    [[nodiscard]] int realisedCount() const;
    // The running enter or leave animation of a row, or nullptr.
    [[nodiscard]] QVariantAnimation *rowAnimation(const QString &key) const;
    // The height the row takes now, and its opacity.
    [[nodiscard]] int rowExtent(const QString &key) const;
    [[nodiscard]] double rowOpacity(const QString &key) const;

    // How far an entering row (0 to 1 of its time) has grown, and how opaque it is.
    [[nodiscard]] static double sizeFactor(double progress);
    [[nodiscard]] static double opacityFactor(double progress);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Rows were made or dropped: the focus chain may need setting again.
    void rowsRealised();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Row;

    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void handFocusOn(QWidget *slot);
    void syncOrder();
    void rebuildAll();

    [[nodiscard]] qsizetype displayIndexOfModelRow(int modelRow) const;
    [[nodiscard]] Row *rowByKey(const QString &key) const;
    [[nodiscard]] int fullHeight(const Row &row) const;
    [[nodiscard]] int measure(QWidget *widget) const;
    void realise(Row &row, const QModelIndex &index);
    void unrealise(Row &row);
    void startAnimation(Row &row, bool entering);
    void finishAnimation(Row *row);
    void applyOpacity(Row &row);
    void findScrollArea();
    [[nodiscard]] QRect visibleBand() const;
    void relayout();
    void scheduleRelayout();

    QPointer<QAbstractItemModel> m_model;
    int m_keyRole = Qt::UserRole;
    RowFactory m_factory;
    RowUpdater m_updater;
    int m_spacing = 8;
    int m_estimate = 120;
    int m_margin = 200;
    std::vector<std::unique_ptr<Row>> m_rows;
    int m_total = 0;
    QPointer<QAbstractScrollArea> m_scrollArea;
    // Kept apart: its events still arrive while the scroll area is being destroyed.
    QPointer<QWidget> m_viewport;
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_inRelayout = false;
    bool m_relayoutPending = false;
};

} // namespace kestrio
