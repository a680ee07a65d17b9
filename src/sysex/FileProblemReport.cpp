/*
 * Each public function picks the wording of the failure and hands it to tell(), which reports it
 * twice: through the error report and as a message to the user.
 */
#include "sysex/FileProblemReport.h"

#include "platform/Prompts.h"

#include "platform/core/ErrorReport.h"

namespace FileProblemReport {

namespace {

void tell(const std::string& path, const char* what, const std::string& reason)
{
    const std::string failure = "\"" + path + "\" " + what;
    // An empty reason becomes "unknown error", so that neither report ends with nothing after the
    // colon.
    const std::string why = reason.empty() ? "unknown error" : reason;
    ErrorReport::failed(failure, why);
    prompts().message(QString::fromStdString(failure + ": " + why));
}

} // namespace

void unreadable(const std::string& path, const std::string& reason)
{
    tell(path, "could not be read", reason);
}

void refused(const std::string& path, const std::string& reason)
{
    tell(path, "was not loaded", reason);
}

void notRead(const std::string& path, const WholeFileRead::Outcome& outcome)
{
    // The outcome's refused flag picks the wording; its error text is the reason either way.
    if (outcome.refused) {
        refused(path, outcome.error);
    } else {
        unreadable(path, outcome.error);
    }
}

void notSaved(const std::string& path, const std::string& reason)
{
    tell(path, "could not be saved", reason);
}

} // namespace FileProblemReport
