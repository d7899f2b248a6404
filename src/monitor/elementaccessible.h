#pragma once

#include <QAccessibleWidget>
#include <QWidget>
#include <vector>

namespace monitor {

class Element;

// Makes the elements, and the windows below, known to Qt's accessibility; once is enough.
void installAccessibility();

// How a screen reader walks a window's children: in the order Tab visits them, or as the eye
// reads them, row by row from the top.
enum class ChildOrder { Tab = 1, Place = 2 };

// A screen reader is told of a window's children only those the user can see, in this order:
// hidden drive slots, buttons moved out of sight and the lists a layout does not use stay out
// of its tree, as do elements without a role (a bar drawn behind a figure).
void speakShownChildrenOnly(QWidget& w, ChildOrder order);

// Not hidden, and inside each of the widgets that hold it: a button moved out of sight is not.
bool isShown(const QWidget& w);

// The accessible side of a window or frame that speaks only its shown children.
class ShownChildrenAccessible : public QAccessibleWidget {
  public:
    explicit ShownChildrenAccessible(QWidget* w, QAccessible::Role role = QAccessible::Client);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    std::vector<QWidget*> shownChildren() const;
};

// An element to a screen reader: its role, its name (its caption when it has no other), its
// caption as its text, its hint as its description, its presses as actions, and for a reading
// (the graph) the percent as its value.
class ElementAccessible : public ShownChildrenAccessible,
                          public QAccessibleTextInterface,
                          public QAccessibleValueInterface {
  public:
    explicit ElementAccessible(Element* e);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    Element* element() const;
};

} // namespace monitor
