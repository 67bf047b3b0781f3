#pragma once
// The alliance's start-up fetches, one per task of the start-up table. Each waits for the hub's done flag; a
// task that does not apply (in an alliance or not) sets the flag itself, and so does one whose topic has not
// landed yet, after switching its listener on.

namespace alliance {

class AllianceStartup {
public:
    static void GetMyAllianceData();  // always
    static void GetMembers();         // in an alliance; then "joinintoalliance" on
    static void GetApplicants();      // in an alliance
    static void GetComments();        // in an alliance; then "receivedcommentinalliance" on
    static void GetJoinList();        // in no alliance
    static void GetRunningRallies();  // in an alliance; then "rallyinformation" on
    static void GetHelpRequests();    // in an alliance; then "sendrequestforhelptoalliancemember" on
    static void GetGifts();           // in an alliance; then "alliancegiftalert" on
    static bool Done();
};

}  // namespace alliance
