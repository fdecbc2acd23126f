// The state that the screens of the wondrous-hero exchange share, with its requests and the offers' countdowns.
#pragma once

#include "platform/base/Object.h"
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"

class ExchangeDiziModel : public Object {
 public:
  using Offers = std::vector<Ref<QiXiaInfo>>;

  // The disciples for one slot, without those already put in another.
  struct Candidates {
    std::vector<DiziSimpleInfo> diziList;
    std::vector<DiziSimpleInfo> unMatchDiziList;  // Short only of level or stars.
    int total = 0;                                // All that the server listed.
  };

  static constexpr EventType<> kOffersArrived{"qixia_list"};
  static constexpr DataEventType<Ref<QiXiaInfo>> EVENT_CHANGE_QIXIA{"EVENT_CHANGE_QIXIA"};  // Empty without offers.
  static constexpr EventType<> kNextOffersArrived{"qixia_next_list"};
  static constexpr EventType<> kNextOffersExpired{"qixia_next_expired"};
  static constexpr DataEventType<Ref<QiXiaInfo>> kExchanged{"qixia_exchanged"};

  static ExchangeDiziModel& getInstance() { return singleton<ExchangeDiziModel>(); }

  // Fetches again by itself when the soonest offer runs out.
  void fetchOffers();
  const Offers& qixiaList() const { return offers_; }
  const Ref<QiXiaInfo>& selectQixia() const { return selected_; }
  void select(const Ref<QiXiaInfo>& offer);

  // What follows the selected offer in its group.
  void fetchNextOffers();
  const Offers& nextQixiaList() const { return nextOffers_; }

  // Runs `then` once the player's disciples are known. One list serves every slot and offer until it is dropped.
  void withDisciples(const QiXiaInfo& offer, int selectPosition, Action then);
  Candidates getDiziList(const QiXiaInfo& offer, int selectPosition) const;
  void dropDisciples() { allDiziList_.clear(); }

  // The offer's slots must be filled.
  void exchange(const Ref<QiXiaInfo>& offer);

  // When the scene closes: stops the countdowns, and forgets the lists and those on their way.
  void clear();

 private:
  void takeOffers(const Value& content);
  void takeNextOffers(const Value& content);
  // Counts the offers' times down until the soonest is over.
  Handle countDown(const Offers& offers, Action onEnd);

  Offers offers_;
  Offers nextOffers_;
  Ref<QiXiaInfo> selected_;
  std::vector<DiziSimpleInfo> allDiziList_;
  UniqueHandle timer_;
  UniqueHandle nextTimer_;
};
