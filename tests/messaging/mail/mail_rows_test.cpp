// The mail rows as drawn: players' text shown as it came, never as markup, and kept inside its own row however
// hostile it is.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/dashboard_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "messaging/mail/mail_layout.h"
#include "messaging/mail/mail_manager.h"
#include "messaging/mail/mail_references.h"
#include "ui/kit/kit.h"

namespace {

using EnumData::MailType;

// JSON's escape of a text, enough for the table below (quotes, backslashes and control bytes).
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[(c >> 4) & 0xF];
            out += "0123456789abcdef"[c & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Sets up an inbox with a real row builder but no mail screen: the test hands an answer to the
// manager, which fills the list, and then reads the rows back from BoxOf.
class MailRowsTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        // Open() goes first, since screen and canvas are used right below.
        Open();
        core::DashboardManager::instance().logIn_id = "me";
        engine::Object& managers = screen->AddChild("Managers");
        mail = &managers.AddComponent<messaging::MailManager>();
        engine::RectTransform& area = engine::MakeWidget(canvas->Owner(), "Area");
        area.Stretch();
        kit::ListParts list = kit::List(area.Owner(), "No mail", 14.0f);
        // The manager is given the list's rows object as its content and a builder for the rows;
        // both have to be in place before a page arrives.
        mail->BoxOf(MailType::inbox).content = list.rows;
        mail->buildRow = [](engine::Object& parent, EnumData::MailPool kind) -> engine::Object& {
            return messaging::BuildMailRow(parent, static_cast<int>(kind));
        };
        Frame();
    }
    void TearDown() override {
        // One more frame runs before the faults are counted, so a fault raised by drawing the
        // test's final state fails it too.
        Frame();
        EXPECT_EQ(engine::FaultCount(), 0);
    }
    messaging::MailManager* mail = nullptr;
};

// Is `inner` inside `outer` on the canvas (a unit's slack for rounding)?
bool Inside(const engine::RectTransform& inner, const engine::RectTransform& outer) {
    // Corners 0 and 2 serve as the lowest and highest point, which is enough for boxes that are
    // not rotated.
    glm::vec2 a[4], b[4];
    inner.CanvasCorners(a);
    outer.CanvasCorners(b);
    constexpr float kSlack = 1.0f;
    return a[0].x >= b[0].x - kSlack && a[0].y >= b[0].y - kSlack && a[2].x <= b[2].x + kSlack &&
           a[2].y <= b[2].y + kSlack;
}

TEST_F(MailRowsTest, HostileTextIsDrawnLiterallyInsideItsRow) {
    // The entries strain different things: tags, one word with nowhere to break, two long words
    // around a single space, mixed scripts, characters without a glyph, and more lines than a
    // short box holds.
    const std::vector<std::string> hostile = {
        "<b>bold</b> <color=red>red</color> <size=200>big</size>",
        std::string(10000, 'W'),
        std::string(3000, 'x') + " " + std::string(3000, 'y'),
        "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D mixed",
        "\xF0\x9F\x98\x80 \xF3\xA0\x80\x81 \xEE\x80\x80 no font has these",
        "line one\nline two\nline three\nline four\nline five",
    };
    std::string list;
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        const std::string text = Escaped(hostile[i]);
        if (i > 0) list += ",";
        // One text fills sender, subject and message, so both labels checked below receive it.
        // Doubled braces print as single ones, and braces inside a text are safe because it is an
        // argument, not part of the format.
        list += fmt::format(
            R"({{"_id":"m{}","sender_username":"{}","subject":"{}","message":"{}","status":"0","Created_date":"2026-12-29T01:55:49.000Z"}})",
            i, text, text, text);
    }
    mail->OnStartupPage(MailType::inbox, R"({"success":true,"data":[)" + list + R"(],"totalmessage":)" +
                                             std::to_string(hostile.size()) + "}");
    Frame();
    Frame();

    const auto& rows = mail->BoxOf(MailType::inbox).rows;
    // Stops here on a mismatch, because the code below indexes rows by the position in the list.
    ASSERT_EQ(rows.size(), hostile.size());
    // Broken UTF-8 can't travel in a JSON answer (its reader refuses it); a label given it still holds it.
    const std::string broken = "broken \xC3\x28 utf-8 \xFF\xFE " + std::string(500, 'z');
    // Replaces the sender of row 1 alone; its subject still holds the 10000 letters.
    rows[1].row->GetComponent<messaging::MailReferences>()->senderNameText->SetText(broken);
    Frame();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Object& row = *rows[i].row;
        const engine::RectTransform& rowRect = engine::RectOf(row);
        EXPECT_FLOAT_EQ(rowRect.Size().y, 236.0f) << "the row keeps its height";
        auto* widget = row.GetComponent<messaging::MailReferences>();
        ASSERT_NE(widget, nullptr);
        for (engine::Label* label : {&*widget->senderNameText, &*widget->subjectText}) {
            EXPECT_FALSE(label->style.markup);
            const engine::RectTransform& labelRect = engine::RectOf(label->Owner());
            EXPECT_TRUE(Inside(labelRect, rowRect));
            // The label's box lies in the row and the drawn text is measured against that box, so
            // the two checks together keep the text in the row. Comparing the boxes alone would
            // miss text that spills out of its label.
            const glm::vec2 drawn = label->Layout(labelRect.Size()).Measured();
            EXPECT_LE(drawn.y, labelRect.Size().y + 1.0f) << "no line runs past its box";
            EXPECT_LE(drawn.x, labelRect.Size().x + 1.0f) << "no word runs past its box";
        }
    }
    // Markup shows as typed.
    EXPECT_NE(rows[0]
                  .row->GetComponent<messaging::MailReferences>()
                  ->subjectText->Layout({2000.0f, 60.0f})
                  .Plain()
                  .find("<b>"),
              std::string::npos);
}

}  // namespace
