#pragma once

#include <CollectionView.h>
#include <Screen.h>

#include <QMessageBox>
#include <QPointer>
#include <optional>

#include "ContactConfiguration.h"
#include "SettingsItem.h"

namespace vl {
class Console;
}

// The settings screen, pushed onto the Today screen's navigation stack: an
// inset-grouped list with the progress reset, the contact rows (feedback
// mail and two profile pages), the program's version and the logo's credit.
// The reset asks first; the mail and the pages go to the desktop's own
// programs. Keyboard focus starts on the first contact row that can open
// something, never on the reset.
class SettingsViewController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    using Section = SettingsSection;
    using ItemType = SettingsItem::Type;
    using Item = SettingsItem;
    // A desktop window counts as a tablet, as everywhere in the program: the
    // stack that holds the screen shows large titles.
    static constexpr bool padIdiom = true;

    // The contact rows from the resource.
    explicit SettingsViewController(QWidget* parent = nullptr);
    SettingsViewController(ContactConfiguration contact, vl::Console& console, QWidget* parent = nullptr);
    ~SettingsViewController() override;

    vl::CollectionView* collectionView();
    // The rows last shown; none before the screen first appears.
    const std::optional<SettingsSnapshot>& currentSnapshot() const { return m_currentSnapshot; }
    static SettingsSnapshot makeSnapshot(const ContactConfiguration& contact, const std::optional<QString>& version);

    // Builds the rows afresh and shows them.
    void applySnapshot(bool animate);
    void handleSelection(const vl::IndexPath& indexPath);

    // The reset's question while it is open.
    QMessageBox* resetConfirmation() const { return m_resetConfirmation; }

    // Hands a prepared feedback mail to the desktop's mail program; without
    // one, "set up a mail account" shows for 2 seconds. Nothing happens
    // without the program's version or a feedback address. The Today screen
    // calls it too.
    static void sendFeedbackMail();
    static void sendFeedbackMail(const ContactConfiguration& contact, const std::optional<QString>& version,
                                 const QString& systemName, vl::Console& console);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    int numberOfSections(const vl::CollectionView& view) const override;
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;

    const Item* item(const vl::IndexPath& indexPath) const;
    void confirmReset();
    void resetProgress();
    std::optional<vl::IndexPath> firstFocusedRow() const;

    ContactConfiguration m_contact;
    vl::Console& m_console;
    vl::CollectionView* m_collectionView = nullptr;
    std::optional<SettingsSnapshot> m_currentSnapshot;
    QPointer<QMessageBox> m_resetConfirmation;
};
