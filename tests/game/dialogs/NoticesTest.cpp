/*
 * Checks when the update notice is due and how the toast about a missing connection goes away, by
 * itself or at a touch.
 */
#include "DialogsTest.h"
#include "game/dialogs/notices/NoInternetDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"

namespace pelmora {

namespace {

using NoticesTest = DialogsTest;

TEST_F(NoticesTest, AnUpdateIsSkippedOnlyByClosingAndNeverWhenForced) {
    start();
    Main::newVersionNum = 152;
    open<UpdateDialog>(152);
    // Following the update button does not count as skipping, so the notice stays due.
    press("Update");
    choose(1);
    EXPECT_TRUE(UpdateDialog::isDue());
    open<UpdateDialog>(152);
    closeTopDialog();
    EXPECT_FALSE(UpdateDialog::isDue());

    Main::isUpdateForced = true;
    EXPECT_TRUE(UpdateDialog::isDue());
    open<UpdateDialog>(152, true);
    EXPECT_THAT(buttons(), Not(Contains("btn_close2")));
}

TEST_F(NoticesTest, TheToastGoesByItselfOrAtATouch) {
    start();
    open<NoInternetDialog>();
    play("wait 1");
    EXPECT_THAT(dialogs(), ElementsAre("NoInternetDialog"));
    // With the 1.2 seconds of open(), the toast is still there after 2.2 seconds and gone after
    // 2.7.
    play("wait 0.5");
    EXPECT_THAT(dialogs(), IsEmpty());

    // Opened directly, so that the touch comes early and the toast is gone well before its own
    // time.
    screen().openDialog<NoInternetDialog>();
    play("wait 0.1; tap 20 500; wait 0.7");
    EXPECT_THAT(dialogs(), IsEmpty());
}

} // namespace

} // namespace pelmora
