/*
 * Works out which sale is running from two saved schedules and the clock. setSchedules() checks
 * and stores the schedules, and the lookups read them back at each call. The sale that is found is
 * filled in by describe(), and its record goes back to the ServicesStore with the price and times
 * added, so asking for the running sale also changes the stored state. tryToShowAlert() builds on
 * that lookup and adds the pause between alerts.
 */
#include "services/store/Sales.h"

#include "platform/Dates.h"
#include "services/core/DeviceFacts.h"
#include "services/core/Reading.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"
#include "services/store/InAppStore.h"

#include <cmath>

namespace pelmora {

namespace {

// Stands in for a missing repeat: the remainder in runningPushSale() then stays equal to the days
// since the start for 10000 days, so the sale runs once.
constexpr int DAYS_BETWEEN_ONE_OFF_SALES = 10000;
constexpr double MINUTES_PER_DAY = 24 * 60;
constexpr double HOURS_BETWEEN_ALERTS = 3;

std::optional<Milliseconds> dateOf(const Value& value) {
    return parseIsoDate(value.asText().value_or(""));
}

// Missing counts become 0, while missing texts, prices and discount stay empty, so a reader can
// tell them from a real value.
SaleData readSale(const Value& record) {
    const auto count = [&record](const char* key) { return lenientInt(record[key]).value_or(0); };
    return {.product = record["product"].asText().value_or(""),
            .level = count("level"),
            .text = record["text"].asText(),
            .text2 = record["text2"].asText(),
            .discount = lenientReal(record["discount"]),
            .newprice = lenientReal(record["newprice"]),
            .oldprice = lenientReal(record["oldprice"]),
            .diamondCount = count("diamondCount"),
            .bomb1Count = count("bomb1Count"),
            .bomb2Count = count("bomb2Count"),
            .bomb3Count = count("bomb3Count")};
}

} // namespace

void Sales::setSchedules(const Value& deal, const Value& pushSales) {
    // Cleared first, so that a deal that is no record leaves nothing of the old one behind.
    _store.set(saved::DEAL, nullptr);
    if (deal.asRecord() != nullptr) {
        Value::Record record = *deal.asRecord();
        // runningDeal() reads a missing flag as false, so the default for a new deal, open to
        // paying users too, has to be written here.
        if (deal["allusers"].isNull()) {
            record["allusers"] = true;
        }
        _store.set(saved::DEAL, std::move(record));
    }
    _store.set(saved::PUSH_SALES, pushSales.asList() != nullptr ? pushSales : Value());
}

// A push sale wins over a deal that runs at the same time.
std::optional<SaleData> Sales::runningSale() {
    const auto pushSale = runningPushSale();
    return pushSale ? pushSale : runningDeal();
}

// With start 3, duration 2 and repeat 7, day 11.5 is 8.5 days after the start and 1.5 days into
// the second round. That is less than 2, so the sale runs, with 2160 minutes passed and 720
// remaining.
std::optional<SaleData> Sales::runningPushSale() {
    if (_store.flag(saved::PAYING_USER)) {
        return std::nullopt;
    }
    const double day = wallclock::since(_store.time(saved::FIRST_LAUNCH_TIME).value_or(0), wallclock::DAY);
    Value::List entries = _store.list(saved::PUSH_SALES);
    for (Value& entry : entries) {
        const auto start = lenientReal(entry["start"]);
        const auto duration = lenientReal(entry["duration"]);
        const double repeat = lenientReal(entry["repeat"]).value_or(DAYS_BETWEEN_ONE_OFF_SALES);
        if (!start || !duration || day < *start) {
            continue;
        }
        // A repeat of 0 gives NaN, which fails the comparison below, so such an entry does not
        // run.
        const double passed = std::fmod(day - *start, repeat);
        if (passed < *duration) {
            Value::Record record = *entry.asRecord();
            record["repeat"] = repeat;
            const SaleData sale = describe(record, passed * MINUTES_PER_DAY, (*duration - passed) * MINUTES_PER_DAY);
            entry = std::move(record);
            // The whole list is written back with one entry changed. The loop must end here,
            // because entry refers into the list that is moved away.
            _store.set(saved::PUSH_SALES, std::move(entries));
            return sale;
        }
    }
    return std::nullopt;
}

// Both dates must be readable, and the deal runs strictly between them.
std::optional<SaleData> Sales::runningDeal() {
    const Value& deal = _store.get(saved::DEAL);
    const auto start = dateOf(deal["start"]);
    const auto end = dateOf(deal["end"]);
    const bool isOffered = deal["allusers"].asBool().value_or(false) || !_store.flag(saved::PAYING_USER);
    if (!start || !end || !isOffered || wallclock::now() <= *start || wallclock::now() >= *end) {
        return std::nullopt;
    }
    // Changes are made to a copy, since deal refers to the value that the store itself holds.
    Value::Record record = *deal.asRecord();
    // The end lies ahead, so the time since it is negative: 90 minutes before the end it is -90,
    // and the minus sign makes that 90 remaining.
    const SaleData sale =
        describe(record, wallclock::since(*start, wallclock::MINUTE), -wallclock::since(*end, wallclock::MINUTE));
    _store.set(saved::DEAL, std::move(record));
    return sale;
}

SaleData Sales::describe(Value::Record& record, double passed, double remaining) const {
    SaleData sale = readSale(record);
    // Before the first product list there are no price texts; the sale then has no price and its
    // record gets a null one.
    if (const auto* prices = _inAppStore.priceTexts(); prices != nullptr && prices->contains(sale.product)) {
        sale.price = prices->at(sale.product);
    }
    sale.timepassed = passed;
    sale.timeremaining = remaining;
    record["price"] = sale.price ? Value(*sale.price) : Value();
    record["timepassed"] = passed;
    record["timeremaining"] = remaining;
    return sale;
}

bool Sales::tryToShowAlert() {
    const auto sale = _inAppStore.isAvailable() ? runningSale() : std::nullopt;
    // A last alert exactly three hours old still holds the next one back.
    if (!sale || wallclock::since(_store.time(saved::LAST_SALE).value_or(0), wallclock::HOUR) <= HOURS_BETWEEN_ALERTS) {
        return false;
    }
    // Noted and saved before the alert opens, so closing the game while it is up does not bring it
    // back early.
    _store.setToNow(saved::LAST_SALE);
    _store.saveData();
    // The product is copied into the handler, because sale is gone by the time the player answers.
    // Options count from 1.
    const auto onClose = weakly(this, [this, product = sale->product](int option) {
        if (option == 1) {
            _inAppStore.purchaseProduct(product);
        } else {
            _inAppStore.clearPurchasedHandler();
        }
    });
    showNativeAlert({"AWESOME DEAL!", sale->text.value_or(""), {"I want it!", "No thanks"}}, onClose);
    return true;
}

} // namespace pelmora
