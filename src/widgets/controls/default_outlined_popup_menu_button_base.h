#pragma once

#include "widgets/controls/painted_button.h"

#include <QList>
#include <QMenu>
#include <QPointer>

namespace kestrio {

// The bordered label that opens a pop-up menu (icon 0xE809 at 16, text 13, heavy): the
// part that does not depend on the menu's value type. Entries are known by their index.
// A screen reader meets it as a button named by its label, and the opened menu, with the
// entry that has the keys, inside it (MenuButtonAccessible).
class DefaultOutlinedPopupMenuButtonBase : public PaintedButton {
    Q_OBJECT

public:
    struct Entry {
        QString text;
        int height = 48;
    };

    DefaultOutlinedPopupMenuButtonBase(const QColor &boxColor, const QColor &textColor, const QString &label,
                                       QWidget *parent = nullptr);

    QString label() const { return m_label; }
    // Shows another label, in place: the keys stay on the button.
    void setLabel(const QString &label);
    QColor boxColor() const { return m_boxColor; }
    QColor textColor() const { return m_textColor; }
    QColor borderColor() const;
    QFont labelFont() const;

    // The open menu, or nullptr.
    QMenu *menu() const { return m_menu; }
    // Opens the menu below the button, the initial entry marked.
    void openMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // As the menu hides with the entry chosen; the handler leaves the button standing until
    // the event loop runs again (deleteLater).
    void entrySelected(int index);
    // The menu closed without a choice.
    void canceled();

protected:
    void setEntries(const QList<Entry> &entries, int initialIndex);
    // The entry marked as the menu opens.
    void setInitialIndex(int initialIndex) { m_initialIndex = initialIndex; }
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_boxColor;
    QColor m_textColor;
    QString m_label;
    QList<Entry> m_entries;
    int m_initialIndex = -1;
    QPointer<QMenu> m_menu;
};

} // namespace kestrio
