/*
 * Runs the settings screen. The collection view is made lazily with a SettingsLayout and filled
 * from m_currentSnapshot through the data-source methods. The snapshot is rebuilt from the contact
 * configuration and the app version on every viewWillAppear. Until then there is no snapshot, so
 * the list reports zero sections. A selection goes to handleSelection, which finds the row by
 * index path and then sends feedback mail, opens a profile page, or asks before resetting
 * progress. The static sendFeedbackMail overloads need no instance.
 */
#include "SettingsViewController.h"

#include <AppVersion.h>
#include <Console.h>
#include <Hud.h>
#include <NavigationBar.h>
#include <NavigationController.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemHandOff.h>
#include <VLDataManager.h>
#include <VLTabBarController.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "FeedbackMail.h"
#include "PureTextTableViewCell.h"
#include "SettingsCell.h"
#include "SettingsLayout.h"

namespace {

const QMargins contentInset(0, 15, 0, 0);
// Room under the credit line for the floating tab bar, while it shows.
constexpr int tabBarRoom = 120;
constexpr double doneSeconds = 1;
constexpr double noticeSeconds = 2;

}  // namespace

// Loads the contact configuration through the standard console, then delegates to the full
// constructor.
SettingsViewController::SettingsViewController(QWidget* parent)
    : SettingsViewController(ContactConfiguration::load(vl::Console::standard()), vl::Console::standard(), parent) {}

SettingsViewController::SettingsViewController(ContactConfiguration contact, vl::Console& console, QWidget* parent)
    : vl::Screen(parent), m_contact(std::move(contact)), m_console(console) {}

SettingsViewController::~SettingsViewController() = default;

vl::CollectionView* SettingsViewController::collectionView() {
    // Whichever caller comes first creates the view, with this screen as its parent.
    if (!m_collectionView) m_collectionView = new vl::CollectionView(std::make_unique<SettingsLayout>(), this);
    return m_collectionView;
}

// Builds the sections in display order: action, contact, version, about; terms is never added.
// Each row is listed field by field: title, secondaryTitle, type, enabled, customImage,
// identifier. The reset row leaves enabled unset, so it always counts as enabled.
SettingsSnapshot SettingsViewController::makeSnapshot(const ContactConfiguration& contact,
                                                      const std::optional<QString>& version) {
    SettingsSnapshot snapshot;
    snapshot.append({Section::action,
                     {{vl::Strings::text("text.reset_progress"), {}, ItemType::normal, {}, {}, "reset_progress"}}});
    snapshot.append(
        {Section::contact,
         {{vl::Strings::text("text.email_feedback"),
           {},
           ItemType::normal,
           contact.hasFeedbackMail(),
           "letter",
           "feedback"},
          {contact.weiboTitle, {}, ItemType::normal, contact.weiboPage.isValid(), "logo-weibo", "weibo"},
          {contact.twitterTitle, {}, ItemType::normal, contact.twitterPage.isValid(), "logo-twitter", "twitter"}}});
    // The version and about sections are appended even when empty, so the snapshot always has four
    // sections: action 0, contact 1, version 2, about 3.
    SettingsSnapshotSection versionSection{Section::version, {}};
    if (version)
        versionSection.items.append(
            {vl::Strings::format("title.version", {*version}), {}, ItemType::centeredText, {}, {}, "version"});
    snapshot.append(versionSection);
    SettingsSnapshotSection about{Section::about, {}};
    // Without a logo credit, the about section stays empty.
    if (!contact.logoCredit.isEmpty())
        about.items.append({contact.logoCredit, {}, ItemType::pureText, {}, {}, "about"});
    snapshot.append(about);
    return snapshot;
}

void SettingsViewController::viewDidLoad() {
    setTitle(vl::Strings::text("title.settings"));
    setBackgroundColor(vl::SystemColors::systemGroupedBackground());
    // If the screen is not yet on a navigation stack, the large-title setting is skipped.
    if (vl::NavigationController* navigation = navigationController())
        navigation->navigationBar()->setPrefersLargeTitles(padIdiom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vl::CollectionView* view = collectionView();
    layout->addWidget(view);
    // The same call runs again in viewDidLayoutSubviews after each layout pass.
    VLTabBarController::fitContentInset(*view, contentInset, tabBarRoom);
    view->setFocusRingCornerRadius(SettingsCell::groupCornerRadius);
    view->setAccessibleName(title());
    // No snapshot exists yet, so the data source reports zero sections until viewWillAppear.
    view->setDataSource(this);
    connect(view, &vl::CollectionView::didSelectItem, this, &SettingsViewController::handleSelection);
}

// The animate flag is ignored. Each appearance rebuilds the rows, picking up the current app
// version.
void SettingsViewController::viewWillAppear(bool) { applySnapshot(false); }

void SettingsViewController::viewDidLayoutSubviews() {
    VLTabBarController::fitContentInset(*collectionView(), contentInset, tabBarRoom);
}

void SettingsViewController::viewDidAppear(bool) {
    vl::CollectionView* view = collectionView();
    // firstFocusedRow may return nullopt; that value is passed on as it is.
    view->setFocusedIndexPath(firstFocusedRow());
    view->setFocus(Qt::OtherFocusReason);
}

// The first enabled contact row wins; otherwise the first version row; otherwise nullopt. Only
// rows in the contact and version sections are ever chosen, so the reset row never is. For
// example, if the feedback row is disabled and the weibo row is enabled, the result is {1, 1}.
std::optional<vl::IndexPath> SettingsViewController::firstFocusedRow() const {
    if (!m_currentSnapshot) return std::nullopt;
    std::optional<vl::IndexPath> fallback;
    for (int section = 0; section < m_currentSnapshot->size(); ++section) {
        const SettingsSnapshotSection& rows = m_currentSnapshot->at(section);
        for (int row = 0; row < rows.items.size(); ++row) {
            if (rows.section == Section::contact && rows.items[row].isEnabled()) return vl::IndexPath{section, row};
            // The fallback is set only once, so it keeps the first version row seen.
            if (!fallback && rows.section == Section::version) fallback = vl::IndexPath{section, row};
        }
    }
    return fallback;
}

void SettingsViewController::applySnapshot(bool) {
    m_currentSnapshot = makeSnapshot(m_contact, appVersion());
    // If the view does not exist yet, only the snapshot is stored.
    if (m_collectionView) m_collectionView->reloadData();
}

int SettingsViewController::numberOfSections(const vl::CollectionView&) const {
    return m_currentSnapshot ? int(m_currentSnapshot->size()) : 0;
}

int SettingsViewController::numberOfItems(const vl::CollectionView&, int section) const {
    return m_currentSnapshot ? int(m_currentSnapshot->at(section).items.size()) : 0;
}

QWidget* SettingsViewController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    // This unchecked lookup relies on the list asking only for sections and items the snapshot
    // reported.
    const QList<Item>& rows = m_currentSnapshot->at(indexPath.section).items;
    const Item& row = rows.at(indexPath.item);
    // pureText rows get a bare text cell with no group background. Every other type gets a
    // SettingsCell.
    if (row.type == ItemType::pureText) {
        auto* cell = view.dequeueReusableCell<PureTextTableViewCell>(indexPath);
        cell->label()->setText(row.title);
        cell->setAccessibleName(row.title);
        return cell;
    }
    auto* cell = view.dequeueReusableCell<SettingsCell>(indexPath);
    // A section's only row is both first and last, so all four of its corners are rounded.
    cell->configure(row, indexPath.item == 0, indexPath.item == rows.size() - 1);
    return cell;
}

const SettingsItem* SettingsViewController::item(const vl::IndexPath& indexPath) const {
    // Returns nullptr when there is no snapshot or either index is out of range.
    if (!m_currentSnapshot || indexPath.section < 0 || indexPath.section >= m_currentSnapshot->size()) return nullptr;
    const QList<Item>& rows = m_currentSnapshot->at(indexPath.section).items;
    return indexPath.item >= 0 && indexPath.item < rows.size() ? &rows[indexPath.item] : nullptr;
}

void SettingsViewController::handleSelection(const vl::IndexPath& indexPath) {
    const Item* row = item(indexPath);
    // A disabled row, such as a contact row with no address, ignores selection.
    if (!row || !row->isEnabled()) return;
    switch (m_currentSnapshot->at(indexPath.section).section) {
        case Section::contact:
            // Contact rows are told apart by position: 0 is feedback, 1 weibo, 2 twitter, matching
            // the order in makeSnapshot. Reordering those rows means changing these tests too.
            if (indexPath.item == 0)
                sendFeedbackMail(m_contact, appVersion(), FeedbackMail::systemName(), m_console);
            else if (indexPath.item == 1)
                vl::SystemHandOff::shared().open(m_contact.weiboPage);
            else if (indexPath.item == 2)
                vl::SystemHandOff::shared().open(m_contact.twitterPage);
            break;
        case Section::action:
            confirmReset();
            break;
        case Section::terms:
        case Section::version:
        case Section::about:
            break;
    }
}

void SettingsViewController::confirmReset() {
    // A request while the question is open is ignored. The QPointer clears itself once the box is
    // deleted.
    if (m_resetConfirmation) return;
    auto* box = new QMessageBox(QMessageBox::Warning, vl::Strings::text("text.reset_progress"),
                                vl::Strings::text("text.reset_progress_confirm"), QMessageBox::NoButton, this);
    box->setInformativeText(vl::Strings::text("text.reset_progress_detail"));
    QPushButton* reset = box->addButton(vl::Strings::text("text.reset_progress"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(vl::Strings::text("title.cancel"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so Enter or Esc cancels rather than
    // resets.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda clears the pointer and gives focus back to the list before the reset, whose
    // result shows in a flash.
    connect(box, &QMessageBox::finished, this, [this, box, reset] {
        const bool confirmed = box->clickedButton() == reset;
        m_resetConfirmation = nullptr;
        collectionView()->setFocus(Qt::OtherFocusReason);
        if (confirmed) resetProgress();
    });
    m_resetConfirmation = box;
    box->open();
    // Runs after open, so keyboard focus lands on Cancel.
    cancel->setFocus(Qt::OtherFocusReason);
}

void SettingsViewController::resetProgress() {
    // Success shows "done" for 1 second; failure shows a notice for 2 seconds.
    if (VLDataManager::shared().resetAllProgress())
        vl::Hud::flash(window(), vl::Strings::text("text.done"), doneSeconds);
    else
        vl::Hud::flash(window(), vl::Strings::text("text.reset_progress_failed"), noticeSeconds);
}

void SettingsViewController::sendFeedbackMail() {
    // Loads the configuration afresh, so a caller without a settings screen can send the mail.
    vl::Console& console = vl::Console::standard();
    sendFeedbackMail(ContactConfiguration::load(console), appVersion(), FeedbackMail::systemName(), console);
}

void SettingsViewController::sendFeedbackMail(const ContactConfiguration& contact,
                                              const std::optional<QString>& version, const QString& systemName,
                                              vl::Console& console) {
    // Without a version, the method returns without logging anything.
    if (!version) return;
    // A link is composed only when a feedback address is set. Otherwise link stays empty and the
    // failure is printed.
    const std::optional<QUrl> link = contact.hasFeedbackMail()
                                         ? FeedbackMail::compose(*version, systemName).link(contact.feedbackMail)
                                         : std::nullopt;
    if (!link) {
        console.print("gen url failed");
        return;
    }
    vl::SystemHandOff::shared().open(*link, [](bool opened) {
        if (!opened) vl::Hud::flash(vl::Strings::text("text.setup_email_account"), noticeSeconds);
    });
}
