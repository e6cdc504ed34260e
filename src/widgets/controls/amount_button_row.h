#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kestrio {

class AmountDropDown;
class ColoredSvgAssetButton;

struct AmountButtonRowParams {
    QString label{};
    QColor color{};
    // Called with the amount in the row when the action button is pressed.
    std::function<void(int)> onAction{};
    int initialAmount = 1;
    int largestListed = 24;
    bool offerMore = true;
    // Called with each new amount chosen.
    std::function<void(int)> onAmountChanged{};
    QString assetPath = QStringLiteral(":/assets/graphics/add_to_cart.svg");
};

// A drop-down of order amounts, whose "more" entry asks for any amount in a dialog,
// beside a coloured action button. The amount is kept by the row from its first showing.
class AmountButtonRow : public QWidget {
    Q_OBJECT

public:
    explicit AmountButtonRow(const AmountButtonRowParams &params, QWidget *parent = nullptr);

    int amount() const { return m_amount; }
    AmountDropDown *dropDown() const { return m_dropDown; }
    ColoredSvgAssetButton *actionButton() const { return m_action; }

Q_SIGNALS:
    // The number dialog has been answered (or dismissed) and handled.
    void numberDialogFinished();

private:
    void onEntryChosen(int index);
    void setAmountFromUser(int amount);
    QCoro::Task<> askForAmount();

    AmountButtonRowParams m_params;
    int m_amount;
    AmountDropDown *m_dropDown;
    ColoredSvgAssetButton *m_action;
    bool m_asking = false;
};

} // namespace kestrio
