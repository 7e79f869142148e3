/*
 * Parses each text in a content folder as a JSON list and passes its objects to `visit` in order,
 * before later texts are even parsed.
 */
#include "client/content/content_records.h"

#include "client/content/content_store.h"

namespace Tessaril::Client {

void ForEachContentRecord(std::string_view folder, const std::function<void(const Json&)>& visit) {
    for (const std::string& text : ContentStore::Texts(folder)) {
        const Json records = Json::Parse(text);
        if (!records.IsArray()) records.Fail("uma lista");
        for (const Json& record : records.Items()) {
            if (!record.IsObject()) record.Fail("um objeto");
            // The record belongs to `records`, so a visitor must not keep the reference.
            visit(record);
        }
    }
}

}  // namespace Tessaril::Client
