-- One text of each group is drawn for each day: Time12 for lunchtime, Time18 for the evening.

INSERT INTO Push_Kr (ID, MsgGroup, Text) VALUES
  (1, 'Time12', '점심 먹고 퍼즐 한 입 어때요?'),
  (2, 'Time12', '햇살이 좋아요. 우나랑 산책 가요!'),
  (3, 'Time12', '어디선가 야옹 소리가 들려요!'),
  (4, 'Time12', '졸린 오후엔 퍼즐로 머리를 깨워요.'),
  (5, 'Time18', '오늘도 수고했어요. 고양이들이 기다려요!'),
  (6, 'Time18', '쓰다듬어 달라고 고양이들이 줄을 섰어요.'),
  (7, 'Time18', '꼬마 악마가 또 장난을 꾸미고 있어요!'),
  (8, 'Time18', '해 지기 전에 고양이를 구하러 가요!');
