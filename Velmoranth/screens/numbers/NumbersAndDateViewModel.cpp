/*
 * Fills weekDays with the shared calendar content's weekday entries.
 */
#include "NumbersAndDateViewModel.h"

#include <KanaBrain.h>

void NumbersAndDateViewModel::loadWeekDays() {
    weekDays = CalenderData::ofType(KanaBrain::shared().calenderData(), CalenderData::weekday);
}
