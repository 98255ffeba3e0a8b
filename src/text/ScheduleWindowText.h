#pragma once

// What is wrong with an advance schedule's date/time window, and the offer to split a window
// across midnight, in the interface's words.

#include "InterfaceText.h"
#include "ScheduleRules.h"

namespace nerav {

// The title line of the refusal (msgDateSetupError or msgTimeSetupError), then the rule the
// window breaks, naming the field and the one it is compared with, with their values. Empty
// for a window that breaks none.
QString WindowProblemText(const WindowCheck &check, const AdvanceSchedule &schedule,
                          const InterfaceText &text);

// The offer to make the window two schedules: the question, then one line per schedule.
QString SplitOfferText(const AdvanceSchedule &evening, const AdvanceSchedule &morning,
                       const InterfaceText &text);

} // namespace nerav
