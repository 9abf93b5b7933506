/*
 * Turns the platform's report of one picture load into a status-line note. `begin_picture_load`
 * opens the load with the current budget, and `end_picture_load` closes it, naming the first
 * refused file, its entry when positive, the reason, and the count when more than one was refused.
 */
#include "core/refused_pictures.h"

#include "platform/picture_loads.h"
#include "platform/text.h"

#include "core/texts.h"
#include "core/world.h"

namespace {

text reason_text(pf::PictureRefusal why) {
    switch (why) {
        case pf::PictureRefusal::NotPng:
            return text("nie jest plikiem PNG");
        case pf::PictureRefusal::Damaged:
            return text("uszkodzony PNG");
        case pf::PictureRefusal::TooLarge:
            return text("za duży obraz"_pl);
        case pf::PictureRefusal::OverBudget:
            return text("ponad limit pikseli jednego wczytania");
        case pf::PictureRefusal::None:
            break;
    }
    // `None`, or any unlisted value, gives an empty reason.
    return text();
}

}  // namespace

// It is read at each `begin_picture_load`, so a lowered value counts from the next load.
int64_t load_pixel_budget = LOAD_PIXEL_BUDGET;

void begin_picture_load() {
    pf::open_picture_load(load_pixel_budget);
}

text end_picture_load() {
    const pf::PictureLoadReport report = pf::close_picture_load();
    if (report.refused == 0) return text();
    text note = "Odrzucono obraz " + report.first_name;
    if (report.first_entry > 0) note += " (wpis " + pf::int_to_text(report.first_entry) + ")";
    note += ": " + reason_text(report.first_reason);
    if (report.refused > 1)
        note += text("; odrzuconych obrazów: "_pl) + pf::int_to_text(report.refused);
    return note;
}
