#pragma once

#include "platform/platform.h"
#include "reminders/reminderstore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QFocusFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;

namespace reminders {

// The reminders window: four pages stacked on one another, the one in front is the one shown.
class RemindersWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(reminders::RemindersWindow)

  public:
    enum Page { ListPage = 0, EditorPage = 1, DuePage = 2, MainPage = 3 };
    enum Field { Month = 0, Day, Year, Hour, Minute };

    explicit RemindersWindow(const platform::Platform& platform);

    // Who asks for the due reminders: the user, for whom the window stays open (on the main
    // page when none is due), or the automatic check, which shows it only when one is.
    enum class Asker { User, Check };

    // Answers the earliest key value of all stored reminders (the largest value when none).
    qint64 showDueReminders(Asker asker);
    // The window shows due reminders a search found and the user has done nothing in it
    // since: another search may replace them.
    bool showsFoundReminders() const { return showsFound_; }
    // The reminder the editor replaces, if any.
    const QString& editedKey() const { return editedKey_; }
    // Whether the due page holds a reminder.
    bool holdsDueReminder() const { return due_.has_value(); }
    void listAllReminders();
    Page page() const { return page_; }

    // Main page
    QPushButton* addButton = nullptr;
    QPushButton* seeButton = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* doneButton = nullptr;
    // List page
    QListWidget* reminderList = nullptr;
    QPushButton* actionButton = nullptr;
    QPushButton* listCancelButton = nullptr;
    // Editor page
    std::array<QLineEdit*, 5> fieldBoxes{};
    std::array<QScrollBar*, 5> fieldBars{};
    QRadioButton* repeatYes = nullptr;
    QRadioButton* repeatNo = nullptr;
    QLineEdit* descriptionBox = nullptr;
    QPushButton* enterButton = nullptr;
    QPushButton* editorCancelButton = nullptr;
    // Due page
    QLabel* dateLabel = nullptr;
    QTextEdit* dueDescription = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* sleepButton = nullptr;
    QPushButton* dueCancelButton = nullptr;

    std::array<QGroupBox*, 4> pages{};

    // The text a field's box shows for a value: "08 A", "1997", "05".
    static QString fieldText(Field field, int value);

  protected:
    // Return enters the reminder on the editor page, as "Enter Reminder" is its default;
    // Escape is each page's way back (Cancel, or Done on the main page).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createMainPage();
    void createListPage();
    void createEditorPage();
    void createDuePage();
    void fitButtonTexts();
    void showPage(Page p);
    // Fills the list with the lines of these reminders, in the list's order; each line carries
    // its reminder's key.
    struct Line {
        QString text;
        QString key;
    };
    void showLines(std::vector<Line> lines);
    void setField(Field field, int value);
    void showField(Field field, int value);
    void setFieldsFromKey(const QString& key);
    // The description the editor starts with, and what Enter writes: the text as it was
    // stored unless the user changed it.
    void editDescription(const QString& stored);
    QString enteredDescription() const;

    void addReminder();
    // What opening a line of the list does.
    enum class ListMode { None, Edit, Delete, Details };
    void listFor(ListMode mode, const QString& action, const QString& caption);
    QListWidgetItem* selectedLine() const;
    void pressAction();
    void cancelList();
    void openLine();
    void showDetails(const QString& key, const QString& line, const QString& value);
    void enterReminder();
    void cancelEditor();
    void cancelDue();
    void sleepDue();
    void finishDue();
    void clearDue();
    // false when the copy could not be written: the due reminder must then stay.
    bool copyToNextYear(const QString& dueKey, const QString& value);
    void reportUnsaved(const QString& reason);

    platform::Platform platform_;
    ReminderStore store_;
    Page page_ = MainPage;
    ListMode listMode_ = ListMode::None;
    bool showsFound_ = false;
    // Once the user asked for the window, it stays open until closed.
    bool stays_ = false;
    QString editedKey_;
    struct DueReminder {
        QString key;
        bool repeats = false;
    };
    std::optional<DueReminder> due_;
    QFocusFrame* focusFrame_ = nullptr;
    QString keptDescription_;
    // The reminder put to sleep that the editor holds: it stays stored, and due, until the
    // editor writes its replacement, so an end of the program meanwhile loses nothing.
    QString sleptKey_;
};

} // namespace reminders
