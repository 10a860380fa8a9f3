/*
 * Gives each kind of practice session the string keys of its title and subtitle, and the localized
 * text of those keys. The private keys table is the single mapping; the key methods wrap its
 * entries as QStrings, and title and subtitle pass those keys to vl::Strings::text.
 */
#include "MemoModeText.h"

#include "Strings.h"

namespace {

struct ModeKeys {
    const char* title;
    const char* subtitle;
};

ModeKeys keys(MemoMode mode) {
    switch (mode) {
    case MemoMode::intro: return {"title.test_baseline", "title.mother_language_baseline"};
    // The learning mode uses one key for both lines, so its title and subtitle read the same.
    case MemoMode::learning: return {"title.memory_mode", "title.memory_mode"};
    case MemoMode::review: return {"title.review", "title.review_mode"};
    case MemoMode::spell: return {"title.special_spell_training", "title.spell_desc"};
    case MemoMode::number: return {"title.special_numbers_training", "title.numbers_desc"};
    case MemoMode::calender: return {"title.special_date_training", "title.date_desc"};
    case MemoMode::practice: return {"title.special_kana_training", "title.practice_desc"};
    }
    // Reached only by a MemoMode value outside the seven named ones, such as a byte cast in from
    // elsewhere; both keys are then empty.
    return {"", ""};
}

}  // namespace

QString MemoModeText::titleKey(MemoMode mode) {
    return QString::fromLatin1(keys(mode).title);
}

QString MemoModeText::subtitleKey(MemoMode mode) {
    return QString::fromLatin1(keys(mode).subtitle);
}

QString MemoModeText::title(MemoMode mode) {
    return vl::Strings::text(titleKey(mode));
}

QString MemoModeText::subtitle(MemoMode mode) {
    return vl::Strings::text(subtitleKey(mode));
}
