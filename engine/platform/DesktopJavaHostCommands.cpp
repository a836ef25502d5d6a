// Scenario commands that drive the desktop host:
//   bridge_answer CLASS METHOD VALUE      sets the answer of a Java static method
//   bridge_fail CLASS METHOD MESSAGE      makes it throw
//   bridge_reply CLASS METHOD OBJECT MESSAGE [TEXT]  after each call of the method
//                                         the message goes to the object next frame
//                                         ("-" as MESSAGE removes the reply)
//   bridge_object_answer OBJECT METHOD VALUE...  the answers of a fake object's
//                                         method, one per call, the last repeating
//                                         (a static method answers the fake object
//                                         OBJECT after bridge_answer CLASS METHOD OBJECT)
//   expect_bridge_call CLASS METHOD [ARGS...]  checks that such a call was made
//                                         (with exactly these arguments when given)
// A known class may be named by its last segment ("CommonUtils"); calls on a
// fake object are checked with "@" + its name as the class.
#include "engine/platform/DesktopJavaHost.h"
#include "engine/scenario/ScenarioRunner.h"

namespace engine {
namespace {

DesktopJavaHost* HostOrNull(std::string& why) {
    DesktopJavaHost* host = DesktopJavaHost::Current();
    if (!host) why = "the Java calls are not answered by the desktop host";
    return host;
}

std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// A command CLASS METHOD TEXT that hands its words to one of the host's setters.
ScenarioRunner::Command SetCommand(std::string usage,
                                   void (DesktopJavaHost::*set)(const std::string&, const std::string&,
                                                                const std::string&)) {
    return [usage, set](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 3) return usage;
        std::string why;
        DesktopJavaHost* host = HostOrNull(why);
        if (!host) return why;
        (host->*set)(DesktopJavaHost::FullClassName(a[0]), a[1], a[2]);
        return "";
    };
}

const bool registered = [] {
    ScenarioRunner::RegisterCommand("bridge_answer",
                                    SetCommand("bridge_answer needs CLASS METHOD VALUE", &DesktopJavaHost::SetAnswer));
    ScenarioRunner::RegisterCommand("bridge_fail",
                                    SetCommand("bridge_fail needs CLASS METHOD MESSAGE", &DesktopJavaHost::SetFailure));
    ScenarioRunner::RegisterCommand("bridge_reply", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 4 || a.size() > 5) return "bridge_reply needs CLASS METHOD OBJECT MESSAGE [TEXT]";
        std::string why;
        DesktopJavaHost* host = HostOrNull(why);
        if (!host) return why;
        host->SetReply(DesktopJavaHost::FullClassName(a[0]), a[1], a[2], a[3] == "-" ? "" : a[3],
                       a.size() == 5 ? a[4] : "");
        return "";
    });
    ScenarioRunner::RegisterCommand("bridge_object_answer", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 3) return "bridge_object_answer needs OBJECT METHOD VALUE...";
        std::string why;
        DesktopJavaHost* host = HostOrNull(why);
        if (!host) return why;
        host->SetObjectAnswers(a[0], a[1], std::vector<std::string>(a.begin() + 2, a.end()));
        return "";
    });
    ScenarioRunner::RegisterCommand("expect_bridge_call", [](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 2) return "expect_bridge_call needs CLASS METHOD [ARGS...]";
        std::string why;
        DesktopJavaHost* host = HostOrNull(why);
        if (!host) return why;
        auto calls = host->CallsOf(a[0], a[1]);
        std::vector<std::string> want(a.begin() + 2, a.end());
        std::string seen;
        for (auto& c : calls) {
            if (a.size() == 2 || c.args == want) return "";
            seen += " (" + Join(c.args) + ")";
        }
        if (calls.empty()) return "no call of " + a[0] + "." + a[1] + " was made";
        return "no call of " + a[0] + "." + a[1] + " with (" + Join(want) + "); calls made:" + seen;
    });
    return true;
}();

}  // namespace
}  // namespace engine
