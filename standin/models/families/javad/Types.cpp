/*
 * Connects type names to the create functions of this family's models, so that nodes can be made
 * from data by name.
 */
#include <models/families/javad/Types.h>
#include <models/families/javad/AccessPoint.h>
#include <models/families/javad/BasePosition.h>
#include <models/families/javad/LogDownload.h>
#include <models/families/javad/NtripSourceTable.h>
#include <models/families/javad/Receiver.h>
#include <models/families/javad/RecordList.h>
#include <models/families/javad/TcpClientMode.h>
#include <models/core/Node.h>

namespace models::javad {

void registerTypes()
{
    // Each name is a key that the data has to spell identically; each function takes the JSON, the
    // parent and the context.
    Node::registerTypes({
        {"javadDownload", &LogDownload::create},
        {"javadRecords", &RecordList::create},
        {"javadTcpClientMode", &TcpClientMode::create},
        {"javadAccessPoint", &AccessPoint::create},
        {"ntripSourceTable", &NtripSourceTable::create},
        {"javadReceiver", &Receiver::create},
        {"javadBasePoint", &BasePoint::create},
    });
}

} // namespace models::javad
