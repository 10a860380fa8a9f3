#include "CloudDatabase.h"

#include "LocalCloudDatabase.h"
#include "SettingsSuite.h"

namespace vl {

CloudDatabase& CloudDatabase::publicDatabase() {
    // Never destroyed: a save may still be answered while the program quits.
    static auto* database = new LocalCloudDatabase(
        SettingsSuite::standard().stringValue(LocalCloudDatabase::endpointKey).value_or(QString()));
    return *database;
}

}  // namespace vl
