#pragma once

#include "widgets/controls/multi_select_columns.h"
#include "widgets/controls/selection_option.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace kestrio {

class DefaultButton;
class FlowLayout;
class FullWidthSelectionWidget;
class SelectionWidget;

// The form of the multi-select dialog: a toggle-all row, the options in flowing columns
// of check boxes and the apply button. It works on its own copies of the options, made
// once; apply hands over the selected ones in their order.
class MultiSelectForm : public QWidget {
    Q_OBJECT

public:
    MultiSelectForm(const QList<SelectionOption> &options, const QString &buttonText,
                    std::function<void(const QList<SelectionOption> &)> onApply,
                    const QString &toggleAllTitle, int maxColumns = 3, QWidget *parent = nullptr);

    // The working copies as they stand.
    QList<SelectionOption> workingOptions() const { return m_options; }
    QList<SelectionOption> selectedOptions() const;
    // The longest label in the label style, rounded up (0 without options).
    int longestLabelWidth() const { return m_longest; }
    const MultiSelectColumns &columns() const { return m_columns; }

    FullWidthSelectionWidget *toggleAll() const { return m_toggleAll; }
    QList<SelectionWidget *> optionWidgets() const { return m_cells; }
    int emptyCellCount() const { return m_fillers.size(); }
    DefaultButton *applyButton() const { return m_apply; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    void setOption(int index, bool selected);
    void setAll(bool selected);
    void syncChecks();
    void relayoutFor(int width);
    void applyVariant();

    QList<SelectionOption> m_options;
    std::function<void(const QList<SelectionOption> &)> m_onApply;
    int m_maxColumns;
    int m_longest = 0;
    MultiSelectColumns m_columns;
    int m_laidOutWidth = -1;
    FullWidthSelectionWidget *m_toggleAll;
    QWidget *m_grid;
    FlowLayout *m_flow;
    QList<SelectionWidget *> m_cells;
    QList<QWidget *> m_fillers;
    DefaultButton *m_apply;
};

} // namespace kestrio
