/*
 * Gives every picked kana a fresh random identity when it is built.
 */
#include "SelectedKana.h"

SelectedKana::SelectedKana(KanaData kana, LangKind kanaType)
    : id(QUuid::createUuid()), kana(std::move(kana)), kanaType(kanaType) {}
