#pragma once

#include <QWidget>
#include <functional>

namespace kestrio {

class DefaultOutlinedButton;
class InputField;

// The search field of a list with its filter button beside it. The field is the text
// controller: the caller filters as its text changes.
class SearchBarWithFilter : public QWidget {
    Q_OBJECT

public:
    explicit SearchBarWithFilter(std::function<void()> onFilter, QWidget *parent = nullptr);

    InputField *field() const { return m_field; }
    DefaultOutlinedButton *filterButton() const { return m_filter; }

private:
    InputField *m_field;
    DefaultOutlinedButton *m_filter;
};

} // namespace kestrio
