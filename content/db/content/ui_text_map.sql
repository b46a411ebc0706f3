-- Texts that the map's popup templates name themselves.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('BlockedStageTitle', '통행 금지!'),
  ('ReviewTitle', '잠깐만요!'),
  ('GiftEventTitle', '깜짝 선물'),
  ('QuitTitle', '벌써 가세요?'),
  ('KeepPlaying', '더 놀기'),
  ('ChannelOona', '우나의 일상 이야기'),
  ('ChannelEmoticons', '우나 이모티콘'),
  ('ChannelStore', '기념품 가게'),
  ('ChannelGames', '새 게임 소식'),
  ('ChannelRufflin', '러플린 이야기');
